#include "forms/HelpDialog.h"

#include "forms/Widgets.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

/// Qt's Markdown reader packs paragraphs and headings tightly.
void spaceParagraphs(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.headingLevel() > 0 ? 16 : 0);
        format.setBottomMargin(block.textList() ? 4 : 10);
        QTextCursor(block).setBlockFormat(format);
    }
}

} // namespace

HelpDialog::HelpDialog(QWidget* parent, const QString& pagePath) : QDialog(parent)
{
    setObjectName("HelpDialog");
    setWindowTitle(tr("Help"));

    auto* browser = named<QTextBrowser>("browser");
    browser->setOpenExternalLinks(true);
    browser->setSearchPaths({QFileInfo(pagePath).path()});
    browser->setHtml(helpPageHtml(pagePath));
    browser->document()->setDocumentMargin(16);

    auto* buttons = named<QDialogButtonBox>("buttonBox", QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    resize(680, 620);
}

QString helpPageHtml(const QString& pagePath)
{
    QFile file(pagePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(file.readAll()));
    spaceParagraphs(document);
    return document.toHtml();
}
