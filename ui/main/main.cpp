#include "common/desktop.h"
#include "main/program.h"
#include "places/zonefiles.h"
#include "program/commandline.h"
#include "program/tell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Whoever started us may have closed stdin, stdout or stderr ("orvanta 2>&-"). The next file we
// open would then take the free number: the X connection would become descriptor 2, and every
// note on stderr, ours or Qt's, would be written into the X protocol stream, where it wedges the
// connection before the window appears. So, before anything else is opened, every one of the
// three that is closed is opened on /dev/null, as daemons and careful command-line programs do.
// Descriptors are taken lowest first, so opening in order 0, 1, 2 lands each on its own number.
// Which of them were closed is remembered: an answer asked for on a closed stdout went nowhere.
struct StandardDescriptors
{
    bool opened = true;
    bool closed[3] = {false, false, false};
};

static StandardDescriptors openStandardDescriptors()
{
    StandardDescriptors found;
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        found.closed[descriptor] = true;
        const int opened = open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened != descriptor) {
            if (opened >= 0)
                close(opened);
            found.opened = false;
            return found;
        }
    }
    return found;
}

// Without a window system (no display, one that cannot be reached, a platform that does not
// exist) Qt ends the program in QApplication's constructor with qFatal: several lines of its
// own, an abort and a core file. While the application object is made, Qt's messages are held
// back; a fatal one becomes one sentence naming what is missing, and the program ends with
// status 1. The messages held back are passed on as ever once the application stands.
class WindowSystemCheck
{
public:
    WindowSystemCheck(int argc, char **argv)
    {
        for (int i = 1; i + 1 < argc; ++i) {
            const QByteArrayView option = QByteArrayView(argv[i]).startsWith("--")
                ? QByteArrayView(argv[i]).sliced(1)
                : QByteArrayView(argv[i]);
            if (option == "-platform")
                platform = argv[i + 1];
            else if (option == "-display")
                display = argv[i + 1];
        }
        if (platform.isEmpty())
            platform = qgetenv("QT_QPA_PLATFORM");
        if (display.isEmpty())
            display = qgetenv("DISPLAY");
        previous = qInstallMessageHandler(&WindowSystemCheck::hold);
    }
    ~WindowSystemCheck()
    {
        qInstallMessageHandler(previous);
        for (const Held &message : std::as_const(held)) {
            const QMessageLogContext context(
                nullptr, 0, nullptr,
                message.category.isEmpty() ? nullptr : message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
        held.clear();
    }
    WindowSystemCheck(const WindowSystemCheck &) = delete;
    WindowSystemCheck &operator=(const WindowSystemCheck &) = delete;

private:
    struct Held
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtFatalMsg) {
            held.append({type, QByteArray(context.category), text});
            return;
        }
        std::fprintf(stderr, "%s\n", whatIsMissing().constData());
        std::fflush(stderr);
        ::_exit(1);
    }

    static QByteArray whatIsMissing()
    {
        const QByteArray name = platform.isEmpty() ? QByteArray("xcb") : platform;
        const bool unknownPlatform = std::any_of(held.cbegin(), held.cend(), [](const Held &m) {
            return m.text.contains(u"Could not find the Qt platform plugin"_s);
        });
        if (unknownPlatform)
            return "Orvanta cannot start: there is no window system platform called \"" + name
                + "\".";
        if (name.startsWith("xcb")) {
            if (display.isEmpty())
                return "Orvanta cannot start: no X display is named (DISPLAY is not set).";
            return "Orvanta cannot start: the X display \"" + display + "\" cannot be reached.";
        }
        return "Orvanta cannot start: the window system platform \"" + name
            + "\" could not be started.";
    }

    static inline QByteArray platform;
    static inline QByteArray display;
    static inline QList<Held> held;
    QtMessageHandler previous = nullptr;
};

// --help and --version answer before anything else: they need no display, take no lock,
// touch no setting and ask no question, so they work over ssh too. Returns the exit status of
// such an answer, or nothing when the program is to run.
static std::optional<int> answerCommandLineAlone(int &argc, char *argv[], bool stdoutWasClosed)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineRequest request = readCommandLine(arguments);
    if (request == CommandLineRequest::Run)
        return std::nullopt;
    const QCoreApplication answering(argc, argv);
    const QByteArray answer = answerCommandLine(request, arguments).toLocal8Bit();
    if (request == CommandLineRequest::Unknown) {
        std::fputs(answer.constData(), stderr);
        return 2; // a usage error, as command-line programs report one
    }
    // An answer that did not arrive (a full disk, a closed pipe, a standard output that was
    // closed when we started) is no answer.
    if (stdoutWasClosed) {
        std::fprintf(stderr, "Orvanta could not write its answer to standard output: %s.\n",
                     std::strerror(EBADF));
        return 1;
    }
    if (std::fputs(answer.constData(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "Orvanta could not write its answer to standard output: %s.\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    const StandardDescriptors standard = openStandardDescriptors();
    if (!standard.opened)
        return 1; // without /dev/null there is nowhere safe even to say so

    if (const std::optional<int> status = answerCommandLineAlone(argc, argv, standard.closed[1]))
        return *status;

    ignoreRelativeBaseFolders();
    // TZ and the computer's zone, looked at before the C library or Qt reads them: a pipe
    // there would never answer.
    if (const std::optional<QString> note = modRomanAstrology::ignoreUnreadableZoneSetting())
        tell(*note);
    // The one desktop the program and its windows use, made before the application so that
    // it outlives every window the application takes down with it.
    SystemDesktop desktop;
    StartUpOptions options;
    options.askAboutUpdates = ORVANTA_UPDATE_REMINDER;
    options.launchToken = takeLaunchTokenWhenACopyRuns(desktop);
    std::optional<QApplication> app;
    {
        const WindowSystemCheck check(argc, argv);
        app.emplace(argc, argv);
    }
    setUpApplication();

    Program program(desktop, options);
    switch (program.startUp()) {
    case StartUpResult::Refused: return 0;
    case StartUpResult::NotResponding: return 1;
    case StartUpResult::NoWindow:
        std::fputs("Orvanta could not open its main window.\n", stderr);
        return 1;
    case StartUpResult::Running: break;
    }
    return app->exec();
}
