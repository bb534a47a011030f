// The language switch of a window whose caption is data (a file name, an entry's title)
// rather than a text of its form.
#pragma once

#include <QString>

/// Retranslates the form's texts and keeps its caption.
template <typename Ui, typename Form> void RetranslateKeepingCaption(Ui &ui, Form *form)
{
    const QString caption = form->windowTitle();
    ui.retranslateUi(form);
    form->setWindowTitle(caption);
}
