// The main window's type change of the open feed ("Feed-Typ ändern").
#include "main_window.h"

#include "ui_shell_main.h"

#include "base/document.h"
#include "base/list_question.h"
#include "base/message_box.h"
#include "base/model_text.h"
#include "editor/editor.h"
#include "feed_type_menu.h"
#include "model/feed_conversion.h"
#include "model/feed_parser.h"
#include "settings/settings_store.h"

#include <algorithm>
#include <optional>
#include <string_view>

using castrel::TFeedType;

namespace {

QString typeText(TFeedType type)
{
    return fromModel(castrel::StrFeedType(type));
}

/// One line per place.
QStringList placeLines(const std::vector<castrel::LostPart> &parts)
{
    QStringList lines;
    // A part with place "channel/image" and count 3 becomes the line "• channel/image (3×)"; an
    // empty vector gives an empty list.
    for (const castrel::LostPart &part : parts)
        lines.append(QStringLiteral("• %1 (%2×)").arg(fromModel(part.place)).arg(part.count));
    return lines;
}

// The place must match exactly, and a conversion that added nothing gives false.
bool adds(const castrel::FeedConversion &conversion, std::string_view place)
{
    return std::any_of(conversion.added.begin(), conversion.added.end(),
                       [place](const castrel::LostPart &part) { return part.place == place; });
}

} // namespace

void TfrmMain::setupFeedTypeMenu()
{
    // The menu gets a callback instead of a fixed value, so it can ask for the type of whichever
    // document is open at that moment.
    m_feedTypeMenu = new FeedTypeMenu([this] { return documentFeedType(); }, this);
    // In "Feed" after the options, where the feed's own settings are.
    const QList<QAction *> actions = m_ui->mnuFeed->actions();
    const qsizetype options = actions.indexOf(m_ui->mnuFeedOptions->menuAction());
    // If the options menu is the last action, value() yields a null pointer and insertMenu appends
    // at the end.
    m_ui->mnuFeed->insertMenu(actions.value(options + 1), m_feedTypeMenu);
    connect(m_feedTypeMenu, &FeedTypeMenu::typeChosen, this, &TfrmMain::ChangeFeedType);
}

// Without an open document the result is xtUnknown, so callers need no check of their own before
// asking.
TFeedType TfrmMain::documentFeedType() const
{
    return hasDocument() && m_document->isOpen() ? m_document->feed().FeedInfos().FeedType
                                                 : TFeedType::xtUnknown;
}

// Returns true only once the converted feed has replaced the open one. SaveDocumentAs relies on
// this: on false it writes nothing.
bool TfrmMain::ChangeFeedType(TFeedType target)
{
    TfrmEditor *e = editor();
    if (!e || !m_document->isOpen())
        return false;
    const TFeedType current = documentFeedType();
    // The same type counts as "not changed" and gives false, which is why SaveDocumentAs compares
    // the types before calling.
    if (current == target)
        return false;
    // Must come before the conversion, which reads the feed from the document and not from the
    // editor. It has happened even if the user then declines.
    e->StoreFeedProperties();

    castrel::FeedConversion feed;
    std::optional<castrel::FeedConversion> archive;
    // Feed and archive are both converted into locals before anything is asked or closed, so an
    // exception from either leaves the document open.
    try {
        feed = castrel::ConvertFeed(m_document->feed(), target);
        if (castrel::TParser *archiveFeed = m_document->feedDocument().archive())
            archive = castrel::ConvertFeed(*archiveFeed, target);
    } catch (const std::exception &error) {
        MessageBox::showError(this, error);
        return false;
    }

    QString question =
        tr("Den Feed von %1 in %2 umwandeln?").arg(typeText(current), typeText(target));
    QStringList list;
    // The archive counts too: a feed that loses nothing still gets the list when its archive would
    // lose something.
    if (feed.lost.empty() && (!archive || archive->lost.empty())) {
        question += u' ' + tr("Dabei geht nichts verloren.");
    } else {
        question += QStringLiteral("\n\n") +
                    tr("%1 kann Folgendes nicht aufnehmen; es fällt beim Umwandeln weg:")
                        .arg(typeText(target));
        list = placeLines(feed.lost);
        if (archive && !archive->lost.empty())
            list << QString() << tr("Aus dem Archiv:") << placeLines(archive->lost);
    }
    // What the target requires and the feed lacks comes empty: said before, not found
    // afterwards by the check.
    if (adds(feed, "channel/image")) {
        question += QStringLiteral("\n\n") +
                    tr("%1 verlangt ein Logo. Castrel legt es leer an: Tragen Sie danach unter "
                       "„Logo-Eigenschaften“ Adresse, Titel und Link des Logos ein. Bis dahin "
                       "meldet „Feed prüfen“ sie als fehlend.")
                        .arg(typeText(target));
    }
    const MessageBox::Button answer =
        list.isEmpty() ? MessageBox::question(this, question)
                       : AskWithList(this, QMessageBox::Question, question, list.join(u'\n'));
    // Anything but Yes, a dismissed box included, keeps the document in its current type.
    if (answer != QMessageBox::Yes)
        return false;

    // The converted feed replaces the open one, as if saved in the new type and opened
    // again; the document keeps its file and is changed until it is saved.
    closeDocument();
    // closeDocument has already closed the old feed and deleted its window, so only the converted
    // texts held here may be used, no longer the editor pointer. nullopt stands for "no archive",
    // as distinct from an empty one.
    m_document->replace(feed.text, archive ? std::optional<std::string>(std::move(archive->text))
                                           : std::nullopt);
    openDocumentWindow(0);
    return true;
}
