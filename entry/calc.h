// The file size converter: a size in kilo-, mega-, giga- or terabytes to bytes.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>

#include <memory>

namespace Ui {
class TfrmCalc;
}

/// The converter dialog. It has no logic of its own: whoever opens it reads the result
/// with GetSizeInBytes after it closed with OK.
class TfrmCalc : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCalc(QWidget *parent = nullptr);
    ~TfrmCalc() override;

    /// Empties the size and selects "Kilobytes" again (the dialog lives for the whole run).
    void Reset();
    QString FileSizeText() const;
    void SetFileSizeText(const QString &text);
    int UnitIndex() const;
    void SetUnitIndex(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmCalc> m_ui;
};

/// The entered size in bytes as text, or empty text when the size is not a number.
QString GetSizeInBytes(const TfrmCalc &dialog);

namespace castrel::entry {

/// `sizeText` with every "." removed, read as a number in `locale`, times 1024 per step of
/// `unitIndex` (0 = kilobytes ... 3 = terabytes), in the general format with up to 15
/// significant digits. Empty text when the size is not a number.
QString ConvertSizeToBytes(const QString &sizeText, int unitIndex,
                           const QLocale &locale = QLocale());

/// A value in the general format: up to 15 significant digits, the locale's decimal
/// separator, no grouping; scientific ("1,5E15") from 1E15 upwards and below 0.00001.
QString FormatGeneral(long double value, const QLocale &locale);

} // namespace castrel::entry
