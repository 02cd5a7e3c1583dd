/*
 * Shows the post-processors in a list beside the details of the current one, and returns the
 * accepted row and units. choosePostProcessor picks the start row and runs the dialog; the
 * constructor fills the list, and each change of row goes through showEntry to the labels and
 * notes. Rows and positions in `posts` are the same numbers, so the list must stay unsorted.
 */
#include "commands/toolpath/tab/PostDialog.h"

#include "forms/FieldGrid.h"
#include "forms/Widgets.h"
#include "output/PostProcessorList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

namespace {

// The values are positions in the units combo, so they have to follow the order in which
// makeDetails lists its items.
enum UnitsRow { MetricRow, InchRow };

constexpr int DetailsWidth = 200;
constexpr int DetailsSpacing = 10;

/// A star marks the user's own definitions.
QString rowText(const PostProcessorInfo& post)
{
    // A leading colon marks a path in Qt's resource system. An entry at ":/a" described as "Mill"
    // reads "Mill", while one at "/home/a" reads "*Mill".
    const QString text = post.path.startsWith(':') ? post.description : '*' + post.description;
    return text.isEmpty() ? post.path : text;
}

class PostDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(PostDialog)

public:
    PostDialog(QWidget* parent, const QList<PostProcessorInfo>& posts, bool metric, int startRow);

    int chosenRow() const { return m_list->currentRow(); }
    bool isMetric() const { return m_units->currentIndex() == MetricRow; }

private:
    QLayout* makeDetails();
    void showEntry(const PostProcessorInfo& post);

    QListWidget* m_list = named<QListWidget>("listWidget");
    QLabel* m_name = named<QLabel>("postName");
    QLabel* m_description = named<QLabel>("descriptionLabel");
    QTextEdit* m_notes = named<QTextEdit>("notesEdit");
    QComboBox* m_units = nullptr;
};

PostDialog::PostDialog(QWidget* parent, const QList<PostProcessorInfo>& posts, bool metric, int startRow)
    : QDialog(parent)
{
    setObjectName("PostDialog");
    setWindowTitle(tr("Select Post Processor"));

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    columns->addWidget(m_list, 1);
    // This call also creates m_units, so it has to come before the units are set below.
    columns->addLayout(makeDetails(), 1);
    layout->addWidget(makeDialogButtons(this));

    for (const PostProcessorInfo& post : posts)
        m_list->addItem(rowText(post));
    // The lambda keeps its own copy of the list. For row -1, value() gives a default entry instead
    // of reading out of range.
    connect(m_list, &QListWidget::currentRowChanged, this, [this, posts](int row) { showEntry(posts.value(row)); });
    // The connection has to exist by now, because the step from no row to this one is what first
    // fills the details.
    m_list->setCurrentRow(startRow);
    m_units->setCurrentIndex(metric ? MetricRow : InchRow);
    prepareDialog(this);
    resize(640, 400);
}

QLayout* PostDialog::makeDetails()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(DetailsSpacing);
    column->setContentsMargins(DetailsSpacing, 0, DetailsSpacing, 0);
    for (QLabel* label : {m_name, m_description}) {
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setMinimumWidth(DetailsWidth);
        column->addWidget(label);
    }

    auto* box = named<QGroupBox>("groupBox", tr("Notes"));
    auto* fields = new FieldGrid(box);
    m_notes->setReadOnly(true);
    fields->addFullRow(m_notes);
    m_units = fields->addCombo(tr("Output Units"), "unitsCombo", {tr("Metric"), tr("Inch")});
    column->addWidget(box, 1);
    return column;
}

void PostDialog::showEntry(const PostProcessorInfo& post)
{
    // The label shows rich text, so a name such as "A<B" has to be escaped or part of it would be
    // read as markup.
    m_name->setText(tr("<b>Name:</b> ") + post.name.toHtmlEscaped());
    m_description->setText(tr("<b>Desc:</b> ") + post.description.toHtmlEscaped());
    m_notes->setPlainText(post.notes);
}

} // namespace

int choosePostProcessor(QWidget* parent, const QList<PostProcessorInfo>& posts, bool& metric, int current)
{
    // A position outside the list starts at the first row: with three entries, both -1 and 3
    // become 0. Cancelling still returns the caller's own number, not that 0.
    PostDialog dialog(parent, posts, metric, current >= 0 && current < posts.size() ? current : 0);
    if (dialog.exec() != QDialog::Accepted || !posts.value(dialog.chosenRow()).loaded)
        return current;
    metric = dialog.isMetric();
    return dialog.chosenRow();
}
