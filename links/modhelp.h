#pragma once

#include "links/pages.h"

#include <QLatin1StringView>
#include <QString>

class QUrl;
class QWidget;

// The web pages the program opens, opening them, the update reminder and the
// way out of the program.
namespace modHelp {

inline constexpr QLatin1StringView MainSite{ORVANTA_MAIN_SITE};
inline constexpr QLatin1StringView ProductSite{ORVANTA_PRODUCT_SITE};

inline constexpr QLatin1StringView HomePage{ORVANTA_MAIN_SITE};
inline constexpr QLatin1StringView OnlineHelpPage{ORVANTA_PRODUCT_SITE "/orvanta-help.html"};
inline constexpr QLatin1StringView DownloadPage{ORVANTA_PRODUCT_SITE "/download-orvanta.html"};
inline constexpr QLatin1StringView DonatePage{ORVANTA_HELP_SITE "/donate.html"};
inline constexpr QLatin1StringView FullyBrandedPage{ORVANTA_HELP_SITE "/fully-branded.html"};
inline constexpr QLatin1StringView CoBrandPage{ORVANTA_HELP_SITE "/co-brand.html"};
inline constexpr QLatin1StringView SoftwareDirectoryPage{ORVANTA_MAIN_SITE
                                                         ORVANTA_SOFTWARE_DIRECTORY_PATH};
inline constexpr QLatin1StringView ReferralPage{ORVANTA_MAIN_SITE "/zelk-refer-a-friend.php"};

// Hands the address to the desktop's browser and returns at once. When it
// cannot be handed on at all (no browser can be started), the user is told so
// with the page's address, to type it in by hand.
void OpenWebPage(QLatin1StringView address);

// The message for an address that could not be handed to a browser: it names
// the page, never its query (which may hold what the user typed).
void ReportNoBrowser(QWidget *parent, const QUrl &address);
QString noBrowserMessage(const QUrl &address);

// Asks, at most every fifteenth day, whether to look for a newer version.
void UpdateReminder();

// Closes every open window of the program, then ends it.
void QuitAll();

// True while QuitAll closes the windows: windows closing then must not open others.
bool isQuitting();

} // namespace modHelp
