// Reading the English translation and finding German texts left on a window.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <QXmlStreamReader>

// The English translation of the program's texts, in the source tree.
inline const QString TsFile =
    QStringLiteral(CASTREL_SOURCE_DIR "/resources/translations/castrel_en.ts");

struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = true;
};

inline QList<TsMessage> readTs(const QString &fileName, QString *error)
{
    QList<TsMessage> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage{context, {}, {}, {}, true};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.readElementText();
                continue;
            }
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Every text a user can see or hear on a window: captions, labels, buttons, tabs, list
// entries, tool tips and accessible names.
inline QStringList windowTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        texts << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->placeholderText();
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        // An editable box offers values for the document (language codes, font names).
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
        if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        }
        if (qobject_cast<QDockWidget *>(w) || qobject_cast<QMdiSubWindow *>(w))
            texts << w->windowTitle();
        for (QAction *action : w->actions())
            texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of a window that are German sources with a different English translation.
inline QStringList germanLeft(QWidget *window, const QList<TsMessage> &messages)
{
    // A word that one context keeps in English ("Trailer" as an episode type) and another
    // translates ("Trailers" as a heading) cannot tell which language is shown.
    QSet<QString> german, both;
    for (const TsMessage &m : messages) {
        const QString source = QString(m.source).remove(QLatin1Char('&'));
        if (m.translation != m.source)
            german.insert(source);
        else
            both.insert(source);
    }
    german.subtract(both);
    QStringList left;
    for (const QString &text : windowTexts(window)) {
        if (german.contains(QString(text).remove(QLatin1Char('&'))))
            left << text;
    }
    return left;
}
