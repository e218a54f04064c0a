#pragma once
// The progress picture of the status bar (object name "Progress"): the
// current view's load progress as a pure blue bar growing from the left edge
// with the percentage centred over it. It stays hidden until the first
// report and is never hidden again. The numbers come from ProgressRule.

#include "brivane/window/status/progressrule.h"

#include <QWidget>

#include <optional>

class ProgressPicture : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor kBarColor = QColor(0, 0, 255);

    explicit ProgressPicture(QWidget *parent = nullptr);

    // A progress report of the current view.
    void ProgressPic(int progress, int maximum);

    // What the picture shows; std::nullopt before any report it could draw.
    const std::optional<ProgressRule::Picture> &picture() const { return m_picture; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<ProgressRule::Picture> m_picture;
};
