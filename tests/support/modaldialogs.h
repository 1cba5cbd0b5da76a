#pragma once

#include <deque>
#include <functional>
#include <type_traits>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// Answers the modal windows a test opens while its click or call waits in their own loops.
// Each answer given to then() runs once, in the order given, on the first visible modal
// window of its type. It polls only while answers are left and while it lives, so it stops
// by itself whatever the test does: declare it before the action that opens the windows,
// in the scope that waits for them.
class ModalAnswers {
public:
    ModalAnswers()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }
    ModalAnswers(const ModalAnswers &) = delete;
    ModalAnswers &operator=(const ModalAnswers &) = delete;

    template <typename T = QWidget> ModalAnswers &then(std::function<void(std::type_identity_t<T> *)> answer)
    {
        answers_.push_back([answer = std::move(answer)](QWidget *modal) {
            T *typed = qobject_cast<T *>(modal);
            if (typed != nullptr)
                answer(typed);
            return typed != nullptr;
        });
        timer_.start();
        return *this;
    }

    int answered() const { return answered_; }
    bool done() const { return answers_.empty(); }

private:
    void poll()
    {
        // An answer may wait in a loop of its own; the next one waits for it.
        if (answering_ || answers_.empty())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        std::function<bool(QWidget *)> answer = answers_.front();
        answering_ = true;
        const bool ran = answer(modal);
        answering_ = false;
        if (!ran)
            return;
        answers_.pop_front();
        ++answered_;
        if (answers_.empty())
            timer_.stop();
    }

    QTimer timer_;
    std::deque<std::function<bool(QWidget *)>> answers_;
    bool answering_ = false;
    int answered_ = 0;
};

} // namespace testsupport
