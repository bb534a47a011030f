// The mouse wheel over a value box.
#pragma once

/// From now on, for the whole program: the wheel changes a combo, spin or date box only
/// while it has the keyboard focus (a click or Tab gives it); otherwise it scrolls the
/// page the box stands on. Installing it again does nothing.
void InstallWheelGuard();
