#pragma once

class QDialog;
class QLayout;

/// The buttons "ok" and "cancel" of a dialog, connected to its accept and reject.
QLayout* makeOkCancelRow(QDialog* dialog);
