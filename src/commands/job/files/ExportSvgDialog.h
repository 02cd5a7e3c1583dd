#pragma once

#include "files/SvgExport.h"

#include <QDialog>

class QButtonGroup;

/// Asks which elements go into an SVG file.
class ExportSvgDialog : public QDialog {
    Q_OBJECT

public:
    ExportSvgDialog(QWidget* parent, const CADDoc* doc);

    DocWriters::SvgSelection mode() const;

private:
    QButtonGroup* m_modes;
};
