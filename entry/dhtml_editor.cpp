/*
 * Shows an HTML document in a Qt WebEngine page and edits it through a script injected beside it.
 * LoadSource marks the editor busy until loadFinished arrives, and WaitWhileBusy lets a caller
 * wait for that before it queries the document. Commands go to the script through runJavaScript,
 * either without waiting or through Evaluate, which spins a local event loop until the answer
 * comes. In the other direction the page reports its state over the web channel to the bridge, and
 * applyState stores it and emits stateChanged.
 */
#include "dhtml_editor.h"

#include "entry_resources.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// The injected script, the web channel and the runJavaScript calls must share this world; from
// another one the castrelEditor object would not be visible.
constexpr quint32 kWorld = QWebEngineScript::ApplicationWorld;

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

/// The editor's page: it shows only the documents it is given and never follows a link,
/// a dropped file or a form, so that the text being edited cannot be navigated away.
class TDHTMLPage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

    /// The one file address the page may load besides documents given as text.
    QUrl allowedFile;

protected:
    // Only main-frame navigation is restricted; frames inside the document may load. The data
    // scheme has to pass because setHtml delivers its document that way.
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return !isMainFrame || url.scheme() == QLatin1String("data") ||
               url.toString() == QLatin1String("about:blank") ||
               (!allowedFile.isEmpty() && url == allowedFile);
    }
};

// setHtml passes the document as an address, which the engine limits to 2 MB.
constexpr qsizetype kLargeDocument = 1024 * 1024;

} // namespace

void DhtmlBridge::displayChanged(const QVariantMap &state)
{
    emit stateReceived(state);
}

DhtmlEditor::DhtmlEditor(QWidget *parent) : QWebEngineView(parent)
{
    InitEntryResources();
    // LoadSource casts page() to this type without a check, so the view must keep a TDHTMLPage.
    auto *page = new TDHTMLPage(this);
    setPage(page);
    // The description's own scripts do not run while it is edited; the editor's script
    // lives in a world of its own and is not affected.
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, true);
    // Text without a font of its own shows in the interface's font, not the engine's serif.
    const QFont interfaceFont = QApplication::font();
    for (auto family : {QWebEngineSettings::StandardFont, QWebEngineSettings::SansSerifFont})
        page->settings()->setFontFamily(family, interfaceFont.family());
    // The engine wants pixels, while a QFont set in points has no pixel size of its own; QFontInfo
    // gives the resolved one.
    page->settings()->setFontSize(QWebEngineSettings::DefaultFontSize,
                                  QFontInfo(interfaceFont).pixelSize());

    m_bridge = new DhtmlBridge(this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("bridge"), m_bridge);
    page->setWebChannel(m_channel, kWorld);
    connect(m_bridge, &DhtmlBridge::stateReceived, this, &DhtmlEditor::applyState);

    installScript();

    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        // Runs for failed loads too, so busy ends either way and m_loaded tells how it went.
        m_busy = false;
        m_loaded = ok;
    });
}

DhtmlEditor::~DhtmlEditor() = default;

void DhtmlEditor::SetReportedCommands(const QStringList &commands)
{
    m_reportedCommands = commands;
    // Scripts are injected when a document becomes ready, so a new list takes effect with the next
    // load, not in the document now shown.
    installScript();
}

void DhtmlEditor::installScript()
{
    const QString name = QStringLiteral("castrel-editor");
    QWebEngineScriptCollection &scripts = page()->scripts();
    // The collection accepts several scripts of one name; without the removal the old and the new
    // one would both run.
    for (const QWebEngineScript &old : scripts.find(name))
        scripts.remove(old);
    // The script asks the browser about exactly the commands it is handed here.
    const QByteArray commands = QJsonDocument(QJsonArray::fromStringList(m_reportedCommands))
                                    .toJson(QJsonDocument::Compact);
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(kWorld);
    script.setRunsOnSubFrames(false);
    // The channel library and the command list come before the editor script so that it finds both
    // defined. A list of bold and italic becomes var castrelReportedCommands = ["bold","italic"];
    // and arg() works on that middle piece only, leaving percent signs in the script files alone.
    script.setSourceCode(
        readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) +
        QStringLiteral("var castrelReportedCommands = %1;\n").arg(QString::fromUtf8(commands)) +
        readResource(QStringLiteral(":/entry/dhtml_editor.js")));
    scripts.insert(script);
}

void DhtmlEditor::LoadSource(const QString &source)
{
    // Set before the load starts, so that a WaitWhileBusy right after this call really waits. The
    // old document's state is dropped without a stateChanged.
    m_busy = true;
    m_loaded = false;
    m_state = DhtmlState();
    auto *editorPage = static_cast<TDHTMLPage *>(page());
    const QByteArray utf8 = source.toUtf8();
    // The size is counted in UTF-8 bytes, not characters: "ü" counts as two.
    if (utf8.size() < kLargeDocument) {
        // Deletes the temporary file of an earlier large document, and the next line withdraws the
        // page's permission to load it.
        m_largeSource.reset();
        editorPage->allowedFile.clear();
        setHtml(source);
        return;
    }
    // The file is a member because a QTemporaryFile is removed when destroyed, and the page reads
    // it after this method has returned.
    m_largeSource = std::make_unique<QTemporaryFile>(
        QDir::tempPath() + QStringLiteral("/castrel-description-XXXXXX.html"));
    // The byte-order mark tells the engine the encoding; it is not part of the document.
    if (!m_largeSource->open() || m_largeSource->write("\xEF\xBB\xBF") != 3 ||
        m_largeSource->write(utf8) != utf8.size() || !m_largeSource->flush()) {
        // No load was started, so no loadFinished will come; busy is cleared here to keep
        // WaitWhileBusy from running into its timeout.
        m_largeSource.reset();
        m_busy = false;
        return;
    }
    // Has to be set before load(), because acceptNavigationRequest compares the requested address
    // with it.
    editorPage->allowedFile = QUrl::fromLocalFile(m_largeSource->fileName());
    editorPage->load(editorPage->allowedFile);
}

// Waits in a nested event loop, so other slots and user input are still handled meanwhile. True
// means that the load has ended, not that it succeeded; false means that the time ran out.
bool DhtmlEditor::WaitWhileBusy(int timeoutMs)
{
    if (!m_busy)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto finished = connect(page(), &QWebEnginePage::loadFinished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // The conditions are checked again after each exec(), so a loop that ends early is re-entered
    // while time is left.
    while (m_busy && timer.isActive())
        loop.exec();
    disconnect(finished);
    return !m_busy;
}

// Makes the asynchronous runJavaScript look like a call with a result, again in a nested event
// loop. On timeout the value is invalid and ok is false; ok says only that an answer arrived,
// whatever it holds.
QVariant DhtmlEditor::Evaluate(const QString &script, bool *ok, int timeoutMs)
{
    struct Answer
    {
        bool arrived = false;
        QVariant value;
    };
    // The callback may run after a timeout, when this function has returned. It therefore shares
    // ownership of the answer and reaches the loop through a QPointer, which is null once the loop
    // is gone.
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> loopGuard(&loop);
    page()->runJavaScript(script, kWorld, [answer, loopGuard](const QVariant &value) {
        answer->arrived = true;
        answer->value = value;
        if (loopGuard)
            loopGuard->quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    while (!answer->arrived && timer.isActive())
        loop.exec();
    if (ok)
        *ok = answer->arrived;
    return answer->value;
}

// Falls back to the body's own markup when the editor script is not there. An answer without a
// usable value counts as failure, so a caller can tell it from an empty body.
QString DhtmlEditor::BodyHtml(bool *ok, int timeoutMs)
{
    bool arrived = false;
    const QVariant value =
        Evaluate(QStringLiteral("window.castrelEditor ? castrelEditor.bodyHtml()"
                                " : (document.body ? document.body.outerHTML : '')"),
                 &arrived, timeoutMs);
    if (ok)
        *ok = arrived && value.isValid();
    return value.toString();
}

QString DhtmlEditor::JsString(const QString &text)
{
    // The text is written as a one-element array and the brackets are cut off: a"b becomes
    // ["a\"b"] and then "a\"b", a quoted and escaped script literal.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

void DhtmlEditor::ExecCommand(const QString &command, const QString &value)
{
    // Does not wait for the command to run. A null value is sent as the script's null, an empty
    // one as "". Both arguments go into a single arg() call, so a "%2" inside the command is not
    // replaced.
    page()->runJavaScript(
        QStringLiteral("window.castrelEditor && castrelEditor.exec(%1, %2)")
            .arg(JsString(command), value.isNull() ? QStringLiteral("null") : JsString(value)),
        kWorld);
}

void DhtmlEditor::FocusText()
{
    // The widget needs the keyboard focus as well as the text inside the page.
    setFocus();
    page()->runJavaScript(QStringLiteral("window.castrelEditor && castrelEditor.focusText()"),
                          kWorld);
}

QString DhtmlEditor::CurrentLink()
{
    bool ok = false;
    const QVariant value = Evaluate(
        QStringLiteral("window.castrelEditor ? castrelEditor.currentLink() : null"), &ok, 5000);
    if (!ok || value.isNull() || !value.isValid())
        return QString();
    const QString link = value.toString();
    // A null string means no link or no answer, so a link with an empty address is returned as
    // empty but not null.
    return link.isNull() ? QString(QLatin1String("")) : link;
}

void DhtmlEditor::SetLink(const QString &url)
{
    bool ok = false;
    // Unlike ExecCommand this waits for the script, for up to five seconds, so the change is
    // normally made when the method returns.
    Evaluate(QStringLiteral("castrelEditor.setLink(%1)").arg(JsString(url)), &ok, 5000);
}

void DhtmlEditor::RemoveLink()
{
    bool ok = false;
    Evaluate(QStringLiteral("castrelEditor.removeLink()"), &ok, 5000);
}

void DhtmlEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // Starts from the engine's standard menu and strips it down to the editing actions, which
    // keeps their enabled state and texts.
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    const QList<QAction *> editing = {
        pageAction(QWebEnginePage::Undo),      pageAction(QWebEnginePage::Redo),
        pageAction(QWebEnginePage::Cut),       pageAction(QWebEnginePage::Copy),
        pageAction(QWebEnginePage::Paste),     pageAction(QWebEnginePage::PasteAndMatchStyle),
        pageAction(QWebEnginePage::SelectAll),
    };
    // Starting with true drops a leading separator, and later ones that follow another separator.
    // From Back, separator, Cut, separator, Reload, separator there remain Cut and one separator.
    bool lastWasSeparator = true;
    for (QAction *action : menu->actions()) {
        const bool keep = editing.contains(action) || (action->isSeparator() && !lastWasSeparator);
        if (!keep)
            menu->removeAction(action);
        else
            lastWasSeparator = action->isSeparator();
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void DhtmlEditor::applyState(const QVariantMap &map)
{
    // Built from defaults, so a key absent from the map resets its field instead of keeping the
    // last value. Receivers of stateChanged find the complete new state, since it is stored first.
    DhtmlState state;
    const QVariantMap enabled = map.value(QStringLiteral("enabled")).toMap();
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it)
        state.enabled.insert(it.key(), it.value().toBool());
    state.bold = map.value(QStringLiteral("bold")).toBool();
    state.italic = map.value(QStringLiteral("italic")).toBool();
    state.underline = map.value(QStringLiteral("underline")).toBool();
    state.strikeThrough = map.value(QStringLiteral("strikeThrough")).toBool();
    state.orderedList = map.value(QStringLiteral("orderedList")).toBool();
    state.unorderedList = map.value(QStringLiteral("unorderedList")).toBool();
    state.subscript = map.value(QStringLiteral("subscript")).toBool();
    state.superscript = map.value(QStringLiteral("superscript")).toBool();
    const QString alignment = map.value(QStringLiteral("alignment")).toString();
    state.alignment = alignment == QLatin1String("left")     ? DhtmlState::AlignLeft
                      : alignment == QLatin1String("center") ? DhtmlState::AlignCenter
                      : alignment == QLatin1String("right")  ? DhtmlState::AlignRight
                      : alignment == QLatin1String("full")   ? DhtmlState::AlignFull
                                                             : DhtmlState::AlignNone;
    state.fontName = map.value(QStringLiteral("fontName")).toString().trimmed();
    state.fontSize = map.value(QStringLiteral("fontSize")).toInt();
    // "rgb(r, g, b)" or "rgba(r, g, b, a)" as the engine reports the text colour.
    const QString color = map.value(QStringLiteral("foreColor")).toString();
    const qsizetype open = color.indexOf(u'(');
    const qsizetype close = color.indexOf(u')');
    // "rgba(255, 0, 0, 0.5)" splits into four parts, of which the first three give red; the alpha
    // is ignored. Text without brackets is tried as a colour name, and anything else leaves the
    // colour invalid.
    if (open >= 0 && close > open) {
        const QStringList parts = color.mid(open + 1, close - open - 1).split(u',');
        if (parts.size() >= 3)
            state.foreColor = QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(),
                                     parts[2].trimmed().toInt());
    } else if (QColor::isValidColorName(color)) {
        state.foreColor = QColor::fromString(color);
    }
    m_state = state;
    emit stateChanged();
}
