#include "item_editor.h"

#include "ui_entry_item_editor.h"

TfrmItemEditor::TfrmItemEditor(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmItemEditor>())
{
    m_ui->setupUi(this);
}

TfrmItemEditor::~TfrmItemEditor() = default;

void TfrmItemEditor::LoadItem(int) {}
void TfrmItemEditor::SaveItem(int) {}
void TfrmItemEditor::ShowGeneralPage() { m_ui->PageControl->setCurrentWidget(m_ui->tsGeneral); }
void TfrmItemEditor::MarkRequiredFields(bool) {}
QString TfrmItemEditor::CreateGUIDString() { return {}; }
void TfrmItemEditor::CodeToHtml() {}
void TfrmItemEditor::HtmlToCode() {}
QString TfrmItemEditor::DescriptionForSave() { return {}; }
