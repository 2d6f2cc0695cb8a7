#include "program/commandline.h"

#include "program/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Qt's own options that take a value, known here so that their values are skipped: a window
// title of "-v" is a title, not a question for the version.
const QStringList QtValueOptions = {
    u"style"_s,         u"stylesheet"_s, u"platform"_s,        u"platformpluginpath"_s,
    u"platformtheme"_s, u"plugin"_s,     u"qwindowgeometry"_s, u"qwindowicon"_s,
    u"qwindowtitle"_s,  u"display"_s,    u"geometry"_s,        u"name"_s,
    u"session"_s,       u"title"_s,      u"visual"_s,          u"icon"_s,
    u"qmljsdebugger"_s,
};

// The only ones Qt also reads written with "=" ("-style=Fusion"); for the others it reads the
// value from the next argument alone, and "-platform=xcb" would be passed over in silence.
const QStringList QtEqualsOptions = {u"style"_s, u"stylesheet"_s, u"qmljsdebugger"_s};

// Qt's own options that take no value.
const QStringList QtFlagOptions = {
    u"reverse"_s, u"sync"_s, u"nograb"_s, u"dograb"_s, u"widgetcount"_s, u"testability"_s,
};

void describeOptions(QCommandLineParser &parser)
{
    // Qt's options are written with one dash: -style, -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        u"Orvanta gives a Roman astrology reading: type your name, pick your date of birth,\n"
        u"and it shows your sun sign and the Roman deities who watch over it."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    for (const QString &name : QtValueOptions) {
        QCommandLineOption option(name);
        option.setValueName(u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString &name : QtFlagOptions) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Why an argument is one of Qt's options written as Qt does not read it ("-platform=bogus",
// "--display=:1"), or nothing. The values of Qt's options are skipped, as Qt skips them.
QString qtOptionMisspelled(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QStringView argument = arguments.at(i);
        if (argument == u"--")
            break; // the rest are not options
        if (!argument.startsWith(u'-'))
            continue;
        argument = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.first(equals < 0 ? argument.size() : equals).toString();
        if (equals < 0) {
            if (QtValueOptions.contains(name))
                ++i; // its value, whatever it looks like
            continue;
        }
        if (QtValueOptions.contains(name) && !QtEqualsOptions.contains(name))
            return u"Qt's option '-%1' takes its value as the next argument: -%1 %2"_s.arg(
                name, argument.sliced(equals + 1));
    }
    return QString();
}

} // namespace

CommandLineRequest readCommandLine(const QStringList &arguments)
{
    if (!qtOptionMisspelled(arguments).isEmpty())
        return CommandLineRequest::Unknown;
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt's options are known here too; an option that is neither ours nor Qt's is a mistake
    // (a typing error, or an option of another program), said at once rather than ignored.
    if (!parser.parse(arguments))
        return CommandLineRequest::Unknown;
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s))
        return CommandLineRequest::Help;
    if (parser.isSet(u"version"_s))
        return CommandLineRequest::Version;
    return CommandLineRequest::Run;
}

QString answerCommandLine(CommandLineRequest request, const QStringList &arguments)
{
    switch (request) {
    case CommandLineRequest::Run: break;
    case CommandLineRequest::Unknown: {
        QCommandLineParser parser;
        describeOptions(parser);
        parser.parse(arguments);
        QString error = qtOptionMisspelled(arguments);
        if (error.isEmpty())
            error = parser.errorText();
        const QString name = QCoreApplication::applicationName();
        return u"%1: %2\nUsage: %1 [options]\nTry '%1 --help' for more information.\n"_s.arg(name,
                                                                                             error);
    }
    case CommandLineRequest::Version: return u"Orvanta "_s + PackageVersion + u'\n';
    case CommandLineRequest::Help: {
        QCommandLineParser parser;
        describeOptions(parser);
        return parser.helpText()
            + u"\nThe options of every Qt program apply too, among them:\n"
              u"  -style <name>       the widget style, such as Fusion or Windows\n"
              u"  -platform <name>    the window system: xcb, wayland or offscreen\n"
              u"  -display <display>  the X server to show the windows on\n"
              u"  -reverse            windows laid out from right to left\n"
              u"\nSee the manual page, orvanta(6), for more.\n"_s;
    }
    }
    return {};
}
