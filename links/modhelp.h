#pragma once

#include "links/webpages.h"

#include <QLatin1StringView>
#include <QString>

class QUrl;
class QWidget;

// Opening the web pages of webpages.h, and the way out of the program.
namespace modHelp {

// Hands the address to the desktop's browser and returns at once. When it
// cannot be handed on at all (no browser can be started), the user is told so
// with the page's address, to type it in by hand.
void OpenWebPage(QLatin1StringView address);

// The message for an address that could not be handed to a browser: it names
// the page, never its query (which may hold what the user typed).
void ReportNoBrowser(QWidget *parent, const QUrl &address);
QString noBrowserMessage(const QUrl &address);

// Closes every open window of the program, then ends it.
void QuitAll();

// True while QuitAll closes the windows: windows closing then must not open others.
bool isQuitting();

} // namespace modHelp
