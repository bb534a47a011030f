// The document window on its own, made as the main window makes it: a document read from a
// file (or a new feed), the window on it, and the status texts it reports.
#pragma once

#include "tests/support/window_test_support.h"

#include "base/document.h"
#include "editor/editor.h"
#include "model/feed_parser.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

class OpenDocument
{
public:
    ~OpenDocument() { close(); }

    /// Reads the feed file into the document and shows the window on it.
    bool openFile(const QString &path)
    {
        close();
        const int index = m_document.open(QFileInfo(path).absoluteFilePath());
        if (index < 0)
            return false;
        show(index);
        return true;
    }

    /// A new feed of the type in the document, the window on it.
    bool newFeed(castrel::TFeedType type)
    {
        close();
        const int index = m_document.openNew(type);
        if (index < 0)
            return false;
        show(index);
        return true;
    }

    void close()
    {
        m_editor.reset();
        m_document.close();
        for (QString &text : m_status)
            text.clear();
    }

    TfrmEditor *editor() const { return m_editor.get(); }
    Document &document() { return m_document; }
    castrel::TFeedItemClass &items() { return m_document.parser().Items(0).FeedItems(); }
    /// 0 origin, 1 feed type, 2 entry count, as last reported.
    QString statusText(int panel) const { return m_status[panel]; }

private:
    void show(int index)
    {
        m_editor = std::make_unique<TfrmEditor>(m_document, index);
        QObject::connect(m_editor.get(), &TfrmEditor::statusTextsChanged, m_editor.get(),
                         [this](const QString &origin, const QString &type, const QString &count) {
                             m_status[0] = origin;
                             m_status[1] = type;
                             m_status[2] = count;
                         });
        m_editor->resize(900, 600);
        m_editor->show();
        m_editor->UpdateStatusTexts();
        m_editor->ShowFeed();
        m_editor->MarkRequiredFields(Settings().ShowReqFields);
    }

    Document m_document;
    std::unique_ptr<TfrmEditor> m_editor;
    QString m_status[3];
};
