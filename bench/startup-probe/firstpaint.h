#pragma once

// Each probe names the class of the top-level window whose first paint ends its run.
const char *probedWindowClass();
