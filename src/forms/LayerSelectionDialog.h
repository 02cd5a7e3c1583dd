#pragma once

#include <QDialog>

class CADDoc;
class QListWidget;

/// Asks for one of the document's layers.
class LayerSelectionDialog : public QDialog {
    Q_OBJECT

public:
    LayerSelectionDialog(QWidget* parent, const CADDoc* doc);

    /// Does nothing while no row is selected.
    void accept() override;

signals:
    /// Just before the dialog is accepted. The default layer's id is empty.
    void selected(const QString& layerId);

private:
    QListWidget* m_list;
};
