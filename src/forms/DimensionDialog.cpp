/*
 * Shows a length in the document's display units in a single field, and on acceptance evaluates
 * the text with the document's expression context. The document is kept as a plain pointer and
 * used again in accept(), so it must outlive the dialog.
 */
#include "forms/DimensionDialog.h"

#include "document/CADDoc.h"
#include "forms/FieldGrid.h"
#include "forms/FieldValues.h"
#include "forms/MessageBoxes.h"
#include "forms/Widgets.h"
#include "foundation/ExpressionContext.h"

#include <QLineEdit>

DimensionDialog::DimensionDialog(QWidget* parent, const CADDoc* doc, const QString& title, const QString& label,
                                 double millimetres)
    : QDialog(parent), m_doc(doc), m_millimetres(millimetres)
{
    setObjectName("DimensionDialog");
    setWindowTitle(title);

    auto* grid = new FieldGrid(this);
    m_edit = grid->addLength(label, "value", doc);
    grid->addFullRow(makeDialogButtons(this));
    writeDimension(m_edit, millimetres, doc->displayMM());
    m_edit->selectAll();
    prepareDialog(this);
    m_edit->setFocus();
}

void DimensionDialog::accept()
{
    std::string error;
    double value = 0.0;
    if (!m_doc->expressionContext()->evaluate(m_edit->text().toStdString(), value, error)) {
        showMessage(this, QMessageBox::Warning, tr("Error"), QString::fromStdString(error));
        return;
    }
    // Set only after a successful evaluation; until then millimetres() gives the length passed in.
    m_millimetres = value;
    QDialog::accept();
}
