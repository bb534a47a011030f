// The dialog that sets or removes the link of the formatted description's selection.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class HyperlinkDialog;
}

class HyperlinkDialog : public QDialog
{
    Q_OBJECT

public:
    /// What the user chose.
    enum Result { Cancelled, SetLink, RemoveLink };

    explicit HyperlinkDialog(QWidget *parent = nullptr);
    ~HyperlinkDialog() override;

    /// Prefills the address; `inLink` offers "Link entfernen".
    void SetAddress(const QString &url, bool inLink);
    QString Address() const;
    Result Choice() const { return m_choice; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::HyperlinkDialog> m_ui;
    Result m_choice = Cancelled;
};
