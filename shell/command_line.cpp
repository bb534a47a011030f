/*
 * Turns the program's arguments into an action with a file list or an error text, and prints the
 * answer for actions that end the program. Parsing and the help text both build their own parser
 * through describe(), so the options accepted and the options listed cannot drift apart. A caller
 * parses first and hands the same result to PrintStartupAnswer.
 */
#include "command_line.h"

#include "base/app_info.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(StartupCommandLine)
};

// The texts are looked up only when help is printed, after the language was chosen.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        Texts::tr("Castrel, der Editor für RSS-Feeds und Podcast-Feeds."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt's own options ("-platform offscreen", "-style Fusion") are left to QApplication,
    // which reads them from the same command line later.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These take a value, so the parser must know them to consume the argument after them: "-style
    // Fusion feed.xml" leaves only feed.xml as a file. An option left undeclared would make
    // parse() fail.
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
          "qwindowgeometry", "title", "qwindowtitle", "icon", "qwindowicon", "name", "style",
          "stylesheet", "session", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Plain switches: the next argument stays positional, so "-sync feed.xml" still yields
    // feed.xml.
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(Texts::tr("FEEDDATEI"),
                                 Texts::tr("Die Feed-Datei oder die Web-Adresse (http://, "
                                           "https://), die beim Start geöffnet wird."),
                                 Texts::tr("[FEEDDATEI]"));
}

void print(FILE *stream, const QString &text)
{
    // The length written is that of the encoded bytes, as an umlaut can take more than one.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

StartupCommandLine ParseStartupCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    StartupCommandLine result;
    // parse() only reports an error, where process() would print it and exit by itself.
    if (!parser.parse(arguments)) {
        result.action = StartupCommandLine::Action::Fail;
        result.error = parser.errorText();
        return result;
    }
    // Help wins when both help and version are given.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        result.action = StartupCommandLine::Action::ShowHelp;
    else if (parser.isSet(QStringLiteral("version")))
        result.action = StartupCommandLine::Action::ShowVersion;
    result.files = parser.positionalArguments();
    return result;
}

QString StartupHelpText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString StartupVersionText()
{
    return QStringLiteral("Castrel %1\n").arg(AppInfo::version());
}

int PrintStartupAnswer(const StartupCommandLine &commandLine)
{
    switch (commandLine.action) {
    case StartupCommandLine::Action::ShowHelp:
        print(stdout, StartupHelpText());
        return 0;
    case StartupCommandLine::Action::ShowVersion:
        print(stdout, StartupVersionText());
        return 0;
    case StartupCommandLine::Action::Fail:
        print(stderr, QStringLiteral("castrel: %1\n%2\n")
                          .arg(commandLine.error,
                               Texts::tr("Mit „castrel --help“ werden die Optionen angezeigt.")));
        return 2;
    // Run prints nothing and gives 0.
    case StartupCommandLine::Action::Run:
        break;
    }
    return 0;
}
