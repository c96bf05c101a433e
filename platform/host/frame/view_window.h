#pragma once

#include <functional>

#include <QOpenGLWidget>

#include "platform/host/frame/view.h"

/// The window of a view: it paints the view with OpenGL and hands it the mouse and the keyboard.
class ViewWindow : public QOpenGLWidget {
public:
    ViewWindow(CKWView& view, std::function<void(KWPoint)> onCursorMoved);

    void ShowCursor(KWCursor cursor);

    QSize sizeHint() const override { return {640, 480}; }

protected:
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CKWView& m_view;
    std::function<void(KWPoint)> m_onCursorMoved;
};
