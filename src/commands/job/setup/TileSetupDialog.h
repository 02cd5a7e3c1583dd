#pragma once

#include "document/DocumentValues.h"

#include <QDialog>

class CADDoc;
class QLineEdit;

/// Edits the three lengths that define the document's tiles. The current tile and the on/off state pass through.
class TileSetupDialog : public QDialog {
    Q_OBJECT

public:
    TileSetupDialog(QWidget* parent, const CADDoc* doc);

    const TileSettings& settings() const { return m_settings; }

    /// Stays open while a length is out of range.
    void accept() override;

private:
    void showHelp();

    TileSettings m_settings;
    bool m_metric;
    QLineEdit* m_height;
    QLineEdit* m_overlap;
    QLineEdit* m_margin;
};
