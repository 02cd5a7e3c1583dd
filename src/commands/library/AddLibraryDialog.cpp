/*
 * Asks for the three parts of a tool library's file name and checks them as they are typed. Each
 * change of a field runs showProblem, which displays the first objection that problem finds.
 * askLibraryFileName runs the dialog, repeats the check on acceptance and returns either a usable
 * file name or an empty string.
 */
#include "commands/library/AddLibraryDialog.h"

#include "app/VelmoraApp.h"
#include "forms/FieldGrid.h"
#include "forms/Widgets.h"
#include "libraries/ToolDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

class AddLibraryDialog : public QDialog {
    // The class has no Q_OBJECT, so without this tr would look up its texts under QDialog.
    Q_DECLARE_TR_FUNCTIONS(AddLibraryDialog)

public:
    AddLibraryDialog(QWidget* parent, const QString& name, const QString& machine, const QString& material);

    QString fileName() const
    {
        return toolLibraryFileName(m_name->text(), m_machine->currentText(), m_material->currentText());
    }
    /// The first thing that is wrong with the entries; empty when nothing is.
    QString problem() const;

private:
    void offer(QComboBox* combo, const QString& text);
    void showProblem() { m_error->setText(problem()); }

    QComboBox* m_material;
    QComboBox* m_machine;
    QLineEdit* m_name;
    QLabel* m_error;
};

AddLibraryDialog::AddLibraryDialog(QWidget* parent, const QString& name, const QString& machine,
                                   const QString& material)
    : QDialog(parent), m_error(named<QLabel>("errorLabel"))
{
    setObjectName("AddLibraryDialog");
    setWindowTitle(tr("Create New Library"));

    const ToolDatabase& database = VelmoraApp::instance()->toolDatabase();
    auto* layout = new QVBoxLayout(this);
    auto* fields = new FieldGrid;
    layout->addLayout(fields);
    m_material = fields->addCombo(tr("Material"), "materialComboBox", database.materials);
    m_machine = fields->addCombo(tr("Machine"), "machineComboBox", database.machines);
    m_name = fields->addText(tr("Library Name"), "nameLineEdit");
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    layout->addWidget(m_error, 1);
    layout->addWidget(makeDialogButtons(this));

    // The entries are filled in before their signals are connected, and the name likewise, so the
    // first check is the explicit showProblem below, when all fields are ready.
    offer(m_material, material);
    offer(m_machine, machine);
    m_name->setText(name.isEmpty() ? tr("User") : name);
    connect(m_name, &QLineEdit::textChanged, this, &AddLibraryDialog::showProblem);
    showProblem();
    prepareDialog(this);
    resize(400, 199);
}

// Makes the combo editable, so a text that is not in the database's list can be shown and typed.
// An empty text leaves the combo's own selection.
void AddLibraryDialog::offer(QComboBox* combo, const QString& text)
{
    combo->setEditable(true);
    if (!text.isEmpty())
        combo->setCurrentText(text);
    connect(combo, &QComboBox::currentTextChanged, this, &AddLibraryDialog::showProblem);
}

// The order matters: the file name is built from all three fields, so empty ones are reported
// first, and the disk is consulted only for a name that passed the other tests.
QString AddLibraryDialog::problem() const
{
    if (m_name->text().isEmpty())
        return tr("ERROR: Empty 'Name' field");
    if (m_machine->currentText().isEmpty())
        return tr("ERROR: Empty 'Machine' field");
    if (m_material->currentText().isEmpty())
        return tr("ERROR: Empty 'Material' field");
    if (!isLoadableLibraryName(fileName()))
        return tr("ERROR: No field may contain '/', and the name may not begin with '~', '!' or '.'");
    // The two parts are joined without a separator, so the folder must end with one.
    if (QFileInfo::exists(VelmoraApp::toolsFolder() + fileName()))
        return tr("ERROR: Library Name Exists.");
    return {};
}

} // namespace

QString askLibraryFileName(QWidget* parent, const QString& name, const QString& machine, const QString& material)
{
    AddLibraryDialog dialog(parent, name, machine, material);
    // The OK button stays enabled while a problem is shown, so acceptance alone does not prove
    // that the entries are good. The second check also notices a file created in the meantime.
    return dialog.exec() == QDialog::Accepted && dialog.problem().isEmpty() ? dialog.fileName() : QString();
}
