#pragma once

#include <functional>

#include "platform/host/drawing/settings.h"

class QImage;

/// Starts a picture in the current OpenGL context: deletes the display lists given up since the last one,
/// clears to the background, and sets the projection, anti-aliasing and the device scale.
void KWGL_BeginFrame(const tagKWDRAWSETTING& setting);

/// Device dots to a pixel in the picture being drawn.
double KWGL_DeviceScale();

void KWGL_Color(COLORREF color);

/// Sets the line width in pixels, so that lines keep their weight in a picture of print size.
void KWGL_LineWidth(double pixels);

/// The picture that `draw` makes of the setting's viewport, rendered without a window and
/// `deviceScale` times the viewport's size. Null when OpenGL is not to be had.
QImage KWGL_RenderImage(const tagKWDRAWSETTING& setting, const std::function<void()>& draw);

/// An OpenGL display list, compiled when it is first drawn. It may be reset or destroyed while no context
/// is current: its name then waits for the next `KWGL_BeginFrame`. A copy starts uncompiled.
class CKWDisplayList {
public:
    CKWDisplayList() = default;
    CKWDisplayList(const CKWDisplayList&) {}
    CKWDisplayList& operator=(const CKWDisplayList&);
    ~CKWDisplayList() { Reset(); }

    bool IsCompiled() const { return m_name != 0; }

    /// Calls the list. It is first compiled from the OpenGL calls of `emitCalls` when it is not compiled yet,
    /// or was for another device scale. Lists do not nest: `emitCalls` must not draw another one.
    void Draw(const std::function<void()>& emitCalls);

    void Reset();

private:
    unsigned m_name = 0;
    double m_deviceScale = 0;
};
