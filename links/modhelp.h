#pragma once

#include "web/webpages.h"

#include <QLatin1StringView>
#include <QString>

class Desktop;
class QUrl;
class QWidget;

// Opening the web pages of webpages.h.
namespace modHelp {

// Hands the address to the desktop's browser and returns at once. When it
// cannot be handed on (no browser can be started, or the opener fails), the
// user is told so with the page's address, to type it in by hand, in a message
// owned by the window the link was followed from (nullptr, or a window gone
// meanwhile: none).
void openWebPage(Desktop &desktop, QWidget *window, QLatin1StringView address); // OpenWebPage
void openAddress(Desktop &desktop, QWidget *window, const QUrl &address);

// The message for an address that could not be handed to a browser: it names
// the page, never its query (which may hold what the user typed).
void reportNoBrowser(Desktop &desktop, QWidget *parent, const QUrl &address);
QString noBrowserMessage(const QUrl &address);

} // namespace modHelp
