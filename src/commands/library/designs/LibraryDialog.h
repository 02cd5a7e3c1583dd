#pragma once

#include <QDialog>

#include <memory>

class CategoryFilterProxyModel;
class Library;
class QListView;
class QListWidget;

/// Shows the design library by category. A double click chooses a drawing.
class LibraryDialog : public QDialog {
    Q_OBJECT

public:
    explicit LibraryDialog(QWidget* parent);

    /// Once, before the dialog is run.
    void setLibrary(std::shared_ptr<Library> library);

    QString selectedSource() const { return m_selectedSource; }
    /// Empty when nothing was chosen or the drawing cannot be read.
    QString selectedSvg() const { return m_selectedSvg; }

private:
    QLayout* makeLists();
    QLayout* makeButtons();
    void showCategory(int row);
    void choose(const QModelIndex& index);

    QListWidget* m_categoryList;
    QListView* m_listView;
    CategoryFilterProxyModel* m_proxyModel;
    QString m_selectedSource;
    QString m_selectedSvg;
};
