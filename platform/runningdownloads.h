#pragma once
// What the program's close needs of the downloads: how many are still under
// way, and ending them together with their window, so that nothing of the
// program stays behind once its main window has closed.

class RunningDownloads
{
public:
    virtual ~RunningDownloads() = default;
    virtual int downloadsInProgress() const = 0;
    // Cancels every download still under way and closes the downloads window.
    virtual void endDownloads() = 0;
};
