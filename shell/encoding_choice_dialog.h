// Asks in which encoding to read a file that names none, is no UTF-8, and whose encoding
// could not be told for sure: the candidates, each with a preview of the feed's first titles.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class EncodingChoiceDialog;
}

class EncodingChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    /// bytes are the file's; candidates the encodings that decode them, the guess first.
    EncodingChoiceDialog(const QString &fileName, const std::string &bytes,
                         const std::vector<std::string> &candidates, QWidget *parent = nullptr);
    ~EncodingChoiceDialog() override;

    QString chosenEncoding() const;
    /// The titles shown for the encoding now chosen.
    QStringList previewTitles() const;

    /// Asks and returns the encoding chosen, or an empty text when the user cancelled.
    static QString ask(const QString &fileName, const std::string &bytes,
                       const std::vector<std::string> &candidates, QWidget *parent);
    /// Test hook: when set, answers in place of the dialog (it gets the dialog, not shown).
    static std::function<QString(EncodingChoiceDialog &)> &answerHook();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showQuestion();
    void showPreview();

    std::unique_ptr<Ui::EncodingChoiceDialog> m_ui;
    QString m_fileName;
    std::string m_bytes;
};
