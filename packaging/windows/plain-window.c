/* A bare Win32 window and nothing else: no Qt, no COM, no fonts of its own. scripts/windows-build
 * starts it in a new Wine prefix when the program's first start shows no window, to tell a
 * delay of Wine's own from one of the program's. */
#include <windows.h>

static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show)
{
    (void)previous;
    (void)commandLine;
    (void)show;
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"PlainWindow";
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND window = CreateWindowW(L"PlainWindow", L"Wine plain window", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, NULL, NULL,
                                instance, NULL);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
