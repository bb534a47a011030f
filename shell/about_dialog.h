// The About dialog: program logo, version and the product home page.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmAbout;
}

class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);
    ~TfrmAbout() override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showVersion();
    std::unique_ptr<Ui::TfrmAbout> m_ui;
};
