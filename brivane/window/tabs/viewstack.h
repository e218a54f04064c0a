#pragma once
// The container of the browser views. All views of open tabs are stacked in
// it at full size; only the one in front is shown, so background pages do not
// paint, and hidden views (closed tabs, pending pop-ups) stay out of sight.

#include <QPointer>
#include <QWidget>

class ViewStack : public QWidget
{
    Q_OBJECT
public:
    explicit ViewStack(QWidget *parent = nullptr);

    // Takes the view's widget into the stack, hidden.
    void addView(QWidget *view);
    // Brings a view to the front and shows it; the previous front view is hidden.
    void bringToFront(QWidget *view);
    void hideView(QWidget *view);
    QWidget *front() const { return m_front; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_front;
};
