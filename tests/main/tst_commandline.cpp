#include "program/commandline.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CommandLineRequest)

// --help and --version answer; Qt's own options and words that are not options start the program;
// any other option is a mistake, answered with the short usage.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAskForWhatTheySay_data();
    void argumentsAskForWhatTheySay();
    void versionIsTheNameAndThePackageVersion();
    void helpNamesOurOptionsAndQtsOwn();
    void anUnknownOptionIsNamedWithTheShortUsage();
    void aQtOptionWrittenWithEqualsIsNamedWithTheWayQtReadsIt();
};

void tst_CommandLine::argumentsAskForWhatTheySay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLineRequest>("request");

    const auto row = [](const char *name, const QStringList &arguments,
                        CommandLineRequest request) {
        QTest::newRow(name) << (QStringList{u"orvanta"_s} + arguments) << request;
    };
    row("nothing", {}, CommandLineRequest::Run);
    row("--version", {u"--version"_s}, CommandLineRequest::Version);
    row("-v", {u"-v"_s}, CommandLineRequest::Version);
    row("--help", {u"--help"_s}, CommandLineRequest::Help);
    row("-h", {u"-h"_s}, CommandLineRequest::Help);
    row("--help-all", {u"--help-all"_s}, CommandLineRequest::Help);
    row("help wins over version", {u"--version"_s, u"--help"_s}, CommandLineRequest::Help);
    row("after Qt's options", {u"-platform"_s, u"offscreen"_s, u"--version"_s},
        CommandLineRequest::Version);
    row("Qt's style", {u"-style"_s, u"Fusion"_s}, CommandLineRequest::Run);
    row("Qt's options with two dashes", {u"--style"_s, u"Fusion"_s, u"--reverse"_s},
        CommandLineRequest::Run);
    row("a window title of -v", {u"-qwindowtitle"_s, u"-v"_s}, CommandLineRequest::Run);
    row("a style called --help", {u"-style"_s, u"--help"_s}, CommandLineRequest::Run);
    row("an option nobody knows", {u"--bogus"_s}, CommandLineRequest::Unknown);
    row("an option nobody knows, one dash", {u"-fullscreen"_s}, CommandLineRequest::Unknown);
    row("an unknown option before --version", {u"--bogus"_s, u"--version"_s},
        CommandLineRequest::Unknown);
    row("Qt's options without a value",
        {u"-reverse"_s, u"-sync"_s, u"-nograb"_s, u"-widgetcount"_s}, CommandLineRequest::Run);
    row("Qt's X options",
        {u"-display"_s, u":0"_s, u"-geometry"_s, u"640x480"_s, u"-name"_s, u"orvanta"_s,
         u"-title"_s, u"Orvanta"_s},
        CommandLineRequest::Run);
    // Qt reads these three written with "=" too, and every other value option apart only:
    // "-platform=bogus" would be passed over in silence and the program start as if unasked.
    row("Qt's style written with =", {u"-style=Fusion"_s, u"--style=Windows"_s},
        CommandLineRequest::Run);
    row("Qt's style sheet and debugger written with =",
        {u"-stylesheet=plain.qss"_s, u"-qmljsdebugger=port:3768"_s}, CommandLineRequest::Run);
    row("--platform=bogus", {u"--platform=bogus"_s}, CommandLineRequest::Unknown);
    row("-platform=bogus", {u"-platform=bogus"_s}, CommandLineRequest::Unknown);
    row("--platform= with nothing", {u"--platform="_s}, CommandLineRequest::Unknown);
    row("--display=:1", {u"--display=:1"_s}, CommandLineRequest::Unknown);
    row("-qwindowgeometry=640x480", {u"-qwindowgeometry=640x480"_s}, CommandLineRequest::Unknown);
    row("-platformtheme=gtk3", {u"-platformtheme=gtk3"_s}, CommandLineRequest::Unknown);
    row("a window title of -platform=bogus", {u"-qwindowtitle"_s, u"-platform=bogus"_s},
        CommandLineRequest::Run);
    row("-platform=bogus as a file after --", {u"--"_s, u"-platform=bogus"_s},
        CommandLineRequest::Run);
    row("Qt's flag with a value", {u"--reverse=1"_s}, CommandLineRequest::Unknown);
    row("a file", {u"reading.txt"_s}, CommandLineRequest::Run);
    row("--version as a file after --", {u"--"_s, u"--version"_s}, CommandLineRequest::Run);
    row("a misspelt --verison", {u"--verison"_s}, CommandLineRequest::Unknown);
}

void tst_CommandLine::argumentsAskForWhatTheySay()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QCOMPARE(readCommandLine(arguments), request);
}

void tst_CommandLine::versionIsTheNameAndThePackageVersion()
{
    QCOMPARE(answerCommandLine(CommandLineRequest::Version),
             u"Orvanta " ORVANTA_PACKAGE_VERSION "\n"_s);
}

void tst_CommandLine::helpNamesOurOptionsAndQtsOwn()
{
    const QString help = answerCommandLine(CommandLineRequest::Help);
    QVERIFY2(help.startsWith(u"Usage: "_s), qPrintable(help));
    for (const QString &option : {u"-h, --help"_s, u"-v, --version"_s, u"-style <name>"_s,
                                  u"-platform <name>"_s, u"orvanta(6)"_s}) {
        QVERIFY2(help.contains(option), qPrintable(option));
    }
    // Qt's options with values are known only to be skipped: none is offered as ours.
    QVERIFY(!help.contains(u"--qwindowtitle"_s));
    QVERIFY(help.endsWith(u'\n'));
    QVERIFY(answerCommandLine(CommandLineRequest::Run).isEmpty());
}

void tst_CommandLine::anUnknownOptionIsNamedWithTheShortUsage()
{
    const QString name = QCoreApplication::applicationName();
    QCOMPARE(answerCommandLine(CommandLineRequest::Unknown,
                               {name, u"-style"_s, u"Fusion"_s, u"--bogus"_s}),
             name + u": Unknown option 'bogus'.\nUsage: "_s + name + u" [options]\nTry '"_s + name
                 + u" --help' for more information.\n"_s);
}

void tst_CommandLine::aQtOptionWrittenWithEqualsIsNamedWithTheWayQtReadsIt()
{
    const QString name = QCoreApplication::applicationName();
    const QString answer = answerCommandLine(CommandLineRequest::Unknown,
                                             {name, u"--platform=bogus"_s});
    QVERIFY2(answer.startsWith(name
                               + u": Qt's option '-platform' takes its value as the next "
                                 u"argument: -platform bogus\nUsage: "_s),
             qPrintable(answer));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
