#pragma once

class QWidget;

// Esc closes the window as it closes a dialog. Only a key press that no control of the
// window took for itself (an editor cancelling its edit, an open list closing) reaches it;
// close() runs the window's closeEvent as any other way of closing does.
void closeOnEscape(QWidget *window);
