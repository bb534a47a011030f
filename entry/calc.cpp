/*
 * Turns a size typed in a chosen unit into a byte count as text. The dialog only holds the input
 * and closes with accept or reject; GetSizeInBytes passes its text and unit index to
 * ConvertSizeToBytes, which parses and multiplies and leaves the rendering to FormatGeneral. Input
 * that cannot be converted comes back as empty text, not as an error.
 */
#include "calc.h"

#include "ui_entry_calc.h"

#include <QPushButton>

#include <cmath>
#include <cstdio>

TfrmCalc::TfrmCalc(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmCalc>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    connect(m_ui->ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmCalc::~TfrmCalc() = default;

void TfrmCalc::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TfrmCalc::Reset()
{
    m_ui->editFileSize->clear();
    m_ui->UnitCombo->setCurrentIndex(0);
    m_ui->editFileSize->setFocus();
}

QString TfrmCalc::FileSizeText() const
{
    return m_ui->editFileSize->text();
}

void TfrmCalc::SetFileSizeText(const QString &text)
{
    m_ui->editFileSize->setText(text);
}

int TfrmCalc::UnitIndex() const
{
    return m_ui->UnitCombo->currentIndex();
}

void TfrmCalc::SetUnitIndex(int index)
{
    m_ui->UnitCombo->setCurrentIndex(index);
}

QString GetSizeInBytes(const TfrmCalc &dialog)
{
    return castrel::entry::ConvertSizeToBytes(dialog.FileSizeText(), dialog.UnitIndex());
}

namespace castrel::entry {

QString ConvertSizeToBytes(const QString &sizeText, int unitIndex, const QLocale &locale)
{
    QString text = sizeText;
    text.remove(u'.');
    text = text.trimmed();
    QLocale reader = locale;
    // Only the decimal separator, a sign and an exponent belong to a number here.
    reader.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = reader.toDouble(text, &ok);
    // The index is checked here because a combo box with no selection reports -1; it also bounds
    // the loop below to four multiplications.
    if (!ok || !std::isfinite(number) || unitIndex < 0 || unitIndex > 3)
        return {};
    long double bytes = number;
    // The loop runs unitIndex + 1 times, so kilobytes already get one factor: 1.5 with index 1
    // becomes 1.5 * 1024 * 1024 = 1572864.
    for (int step = 0; step <= unitIndex; ++step)
        bytes *= 1024;
    return FormatGeneral(bytes, locale);
}

QString FormatGeneral(long double value, const QLocale &locale)
{
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(static_cast<double>(value)))
        return {};
    char buffer[64];
    // d.dddddddddddddde±x: exactly 15 significant digits, correctly rounded.
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    QString formatted = QString::fromLatin1(buffer);
    const bool negative = formatted.startsWith(u'-');
    if (negative)
        formatted.remove(0, 1);
    const qsizetype e = formatted.indexOf(u'e');
    QString digits = formatted.left(e);
    digits.remove(u'.');
    const int exponent = formatted.mid(e + 1).toInt();
    // Trailing zeros go, but one digit stays; the branches below restore the zeros that a whole
    // number needs.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QString separator = locale.decimalPoint();
    QString result;
    if (exponent >= 15 || exponent < -5) {
        result = digits.left(1);
        if (digits.size() > 1)
            result += separator + digits.mid(1);
        result += u'E' + QString::number(exponent);
    } else if (exponent < 0) {
        result = QStringLiteral("0") + separator + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // A whole number: 15360 arrives as digits "1536" with exponent 4, so 4 + 1 - 4 = 1 zero is
        // appended.
        result = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        result = digits.left(exponent + 1) + separator + digits.mid(exponent + 1);
    }
    return negative ? u'-' + result : result;
}

} // namespace castrel::entry
