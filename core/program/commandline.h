#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program. It takes two options of its own, --help and
// --version, which answer and end; Qt's own options (-style, -platform...) and any words that
// are not options are left to Qt, as they always have been; any other option is a mistake,
// answered with the short usage on stderr.
enum class CommandLineRequest {
    Run,
    Help,
    Version,
    Unknown, // an option neither we nor Qt know
};

// The arguments with the program's name first, as main() gets them.
CommandLineRequest readCommandLine(const QStringList &arguments);

// What --help or --version prints, or for Unknown the short usage naming the option in
// arguments that is not known. Needs a QCoreApplication, for the name the program was started
// by; nothing else: no display, no lock, no setting.
QString answerCommandLine(CommandLineRequest request, const QStringList &arguments = {});
