#pragma once
// The options' "Skin" page ZSkin: the toolbar picture, tiled over the preview
// CoolBar1, and the close-bar picture Image1, fitted into the frame QickFram
// behind its two buttons, each with Change, Clear and dropped files. The page
// keeps the two skin paths until OK; a file that is no picture changes
// neither the preview nor the path.

#include "brivane/options/optionsprompts.h"

#include <QWidget>

class QFrame;
class QPushButton;
class SkinPicture;

class SkinPage : public QWidget
{
    Q_OBJECT
public:
    SkinPage(const OptionsPrompts &prompts, QWidget *parent = nullptr);

    QString toolbarSkin() const { return m_toolbarSkin; }
    QString closebarSkin() const { return m_closebarSkin; }
    // The paths as read when the dialog loads.
    void setSkins(const QString &toolbarSkin, const QString &closebarSkin);
    // Shows both paths' pictures; one that cannot be loaded leaves the
    // picture shown before.
    void refresh();

    SkinPicture *toolbarPreview() const { return m_toolbar; }
    SkinPicture *closebarPreview() const { return m_closebar; }

    void ChangeToolbar();
    void ClearToolbar();
    void ChangeClosebar();
    void ClearClosebar();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString askPicture(const QString &initDir);
    void takeToolbar(const QString &path);
    void takeClosebar(const QString &path);
    // Image1 at 10 twips from the left and 120 from the top of its frame,
    // 40 twips narrower and 150 lower than the frame.
    void fitClosebar();
    void markButtons();

    const OptionsPrompts &m_prompts;
    QString m_toolbarSkin;
    QString m_closebarSkin;
    SkinPicture *m_toolbar;
    QFrame *m_closeFrame;
    SkinPicture *m_closebar;
    QPushButton *m_closeAll;
    QPushButton *m_close;
};
