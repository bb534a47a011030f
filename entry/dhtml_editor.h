// The formatted-text editor of the description: a web view whose document is editable,
// driven through the browser's editing commands.
#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QWebEngineView>

#include <memory>

class QTemporaryFile;
class QWebChannel;

/// What the editing commands report at the caret; sent on every selection change.
struct DhtmlState
{
    /// Each reported command (DhtmlEditor::SetReportedCommands) by name, enabled or not.
    QHash<QString, bool> enabled;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThrough = false;
    bool orderedList = false;
    bool unorderedList = false;
    bool subscript = false;
    bool superscript = false;
    enum Alignment {
        AlignNone,
        AlignLeft,
        AlignCenter,
        AlignRight,
        AlignFull
    } alignment = AlignNone;
    QString fontName;
    /// 1 to 7 from the nearest <font size>, 0 when the text has no size of its own.
    int fontSize = 0;
    QColor foreColor;
};

/// Receives the page's notifications over the web channel.
class DhtmlBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void displayChanged(const QVariantMap &state);

signals:
    void stateReceived(const QVariantMap &state);
};

class DhtmlEditor : public QWebEngineView
{
    Q_OBJECT

public:
    explicit DhtmlEditor(QWidget *parent = nullptr);
    ~DhtmlEditor() override;

    /// The editing commands whose enabled state DhtmlState::enabled reports, by name
    /// ("bold", "fontSize" ...). Applies to the documents loaded afterwards.
    void SetReportedCommands(const QStringList &commands);

    /// Replaces the whole document by `source`, parsed as HTML; busy until it is loaded.
    void LoadSource(const QString &source);
    bool Busy() const { return m_busy; }
    /// False when the last document could not be loaded.
    bool Loaded() const { return m_loaded; }
    /// Keeps the window responsive until the document is loaded. False when that did not
    /// happen within `timeoutMs`.
    bool WaitWhileBusy(int timeoutMs = 30000);
    /// The body as the engine serialises it, body tags included. `ok` is false when the
    /// engine gave no answer within `timeoutMs`.
    QString BodyHtml(bool *ok = nullptr, int timeoutMs = 30000);
    /// Runs a document editing command ("bold", "fontSize" with "7" ...) on the selection.
    void ExecCommand(const QString &command, const QString &value = QString());
    /// Runs a script in the editor's own script world and waits (responsively) for its value.
    QVariant Evaluate(const QString &script, bool *ok = nullptr, int timeoutMs = 30000);
    /// Takes the keyboard focus with the caret in the text, so that typing goes there and
    /// the tool bars follow at once.
    void FocusText();

    /// The address of the link at the caret, or null text when the caret is in no link.
    QString CurrentLink();
    /// Makes the selection (or the link at the caret) a link to `url`; with nothing
    /// selected the address itself is inserted as the link text.
    void SetLink(const QString &url);
    /// Removes the link at the caret or in the selection, keeping its text.
    void RemoveLink();

    const DhtmlState &State() const { return m_state; }

    /// A JavaScript string literal of `text`.
    static QString JsString(const QString &text);

signals:
    /// The selection or the formatting at the caret changed; State() holds the new values.
    void stateChanged();

protected:
    /// The engine's editing menu (undo, clipboard, select all) without its page commands
    /// such as reload, which would throw the edited document away.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyState(const QVariantMap &map);
    void installScript();

    QWebChannel *m_channel = nullptr;
    DhtmlBridge *m_bridge = nullptr;
    DhtmlState m_state;
    QStringList m_reportedCommands;
    bool m_busy = false;
    bool m_loaded = false;
    /// Documents too large for setHtml go through this file.
    std::unique_ptr<QTemporaryFile> m_largeSource;
};
