#pragma once

#include <QDialog>

/// Shows one of the built-in help pages, which are written in Markdown.
class HelpDialog : public QDialog {
    Q_OBJECT

public:
    HelpDialog(QWidget* parent, const QString& pagePath);
};

/// The page as an HTML document; empty when there is no such page.
QString helpPageHtml(const QString& pagePath);
