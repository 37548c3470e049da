#pragma once

class DialogPub;

// What a dialog reports to the object that opened it: the dialog that reports (null once it
// has closed itself) and the action code.
class DialogActionListener {
public:
    virtual void doDialogAction(DialogPub* dialog, int action) = 0;

protected:
    ~DialogActionListener() = default;
};
