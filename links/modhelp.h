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
// cannot be handed on at all (no browser can be started), the user is told so
// with the page's address, to type it in by hand, in a message owned by the
// window the link was followed from (nullptr: none).
void openWebPage(Desktop &desktop, QWidget *window, QLatin1StringView address); // OpenWebPage

// The message for an address that could not be handed to a browser: it names
// the page, never its query (which may hold what the user typed).
void reportNoBrowser(Desktop &desktop, QWidget *parent, const QUrl &address);
QString noBrowserMessage(const QUrl &address);

} // namespace modHelp
