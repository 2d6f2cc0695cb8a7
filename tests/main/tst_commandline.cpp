#include "main/commandline.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CommandLineRequest)

// --help and --version answer; everything else, Qt's own options among it, starts the program.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAskForWhatTheySay_data();
    void argumentsAskForWhatTheySay();
    void versionIsTheNameAndThePackageVersion();
    void helpNamesOurOptionsAndQtsOwn();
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
    row("an option nobody knows", {u"--fullscreen"_s}, CommandLineRequest::Run);
    row("an unknown option before --version", {u"--fullscreen"_s, u"--version"_s},
        CommandLineRequest::Version);
    row("a file", {u"reading.txt"_s}, CommandLineRequest::Run);
    row("--version as a file after --", {u"--"_s, u"--version"_s}, CommandLineRequest::Run);
    row("a misspelt --verison", {u"--verison"_s}, CommandLineRequest::Run);
}

void tst_CommandLine::argumentsAskForWhatTheySay()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLineRequest, request);
    QCOMPARE(ReadCommandLine(arguments), request);
}

void tst_CommandLine::versionIsTheNameAndThePackageVersion()
{
    QCOMPARE(AnswerCommandLine(CommandLineRequest::Version),
             u"Orvanta " ORVANTA_PACKAGE_VERSION "\n"_s);
}

void tst_CommandLine::helpNamesOurOptionsAndQtsOwn()
{
    const QString help = AnswerCommandLine(CommandLineRequest::Help);
    QVERIFY2(help.startsWith(u"Usage: "_s), qPrintable(help));
    for (const QString &option : {u"-h, --help"_s, u"-v, --version"_s, u"-style <name>"_s,
                                  u"-platform <name>"_s, u"orvanta(6)"_s}) {
        QVERIFY2(help.contains(option), qPrintable(option));
    }
    // Qt's options with values are known only to be skipped: none is offered as ours.
    QVERIFY(!help.contains(u"--qwindowtitle"_s));
    QVERIFY(help.endsWith(u'\n'));
    QVERIFY(AnswerCommandLine(CommandLineRequest::Run).isEmpty());
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
