#pragma once

#include "commands/framework/CadCommandEx.h"
#include "elements/ElementGeometry.h"

#include <QTimer>

#include <memory>
#include <vector>

class TempItem;

/// The base of the commands that show their result in blue while their form is open, and change the design only after
/// it was accepted. They then compute the result anew, so that it is never older than the vectors it is made from.
class PreviewCommand : public CadCommandEx {
    Q_OBJECT

public:
    PreviewCommand();

protected:
    /// The result for the present settings and the present shape of the vectors.
    virtual std::vector<ElementGeometryPtr> computePreview() = 0;

    /// Draws the first preview and docks the form. True when it was left through accept().
    bool runWithPreview(QWidget* form);
    void accept();
    void updatePreview();

    void afterRun() override;

private:
    std::vector<std::shared_ptr<TempItem>> m_previewItems;
    /// Makes one update of the many signals that an edit sends.
    QTimer m_updateTimer;
    bool m_accepted = false;
};
