#pragma once

class UGameViewportClient;

/**
 * The game's window as the engine sees it. The runtime is headless, so focus changes come from whoever drives the
 * window (the program, a test); each change is reported to the viewport's client.
 */
class FViewport
{
public:
    explicit FViewport(UGameViewportClient* InClient)
        : Client(InClient)
    {
    }

    bool HasFocus() const { return bHasFocus; }
    /** The window gained or lost the desktop's focus: tells the client once per change. */
    void SetFocus(bool bInHasFocus);

    UGameViewportClient* GetClient() const { return Client; }

    /**
     * Whether the window that shows this viewport is the desktop's foreground window. Headless, the window state
     * is whatever its driver last set (true from the start); it is apart from keyboard focus (HasFocus).
     */
    bool IsForegroundWindow() const { return bIsForegroundWindow; }
    /** The driver of the headless window: the window became, or stopped being, the foreground window. */
    void SetForegroundWindow(bool bInIsForegroundWindow) { bIsForegroundWindow = bInIsForegroundWindow; }

private:
    friend class UGameViewportClient;

    UGameViewportClient* Client;
    bool bHasFocus = true;
    bool bIsForegroundWindow = true;
};
