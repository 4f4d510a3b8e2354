// The corridor's two ward services (98 lights the map, 99 trades wards for remnants) share the
// script from their question on.
#pragma once

class CEvent;
struct EventLayout;

// The services' frame layout: the dim falls in phase 60; the shared prompt cursor is kept.
extern const EventLayout kTokenServiceLayout;

// Phases 10..60 of a service: the question (three rows, nullptr for none), its fade, the white
// flash, the banner and the close. landed is set on the flash's frame 60, when the service is
// paid and given. Returns the Update result: 1 when the question is declined, 2 at the end.
int RunTokenService(CEvent& event, const char* const question[3], const char* banner, bool* landed);
