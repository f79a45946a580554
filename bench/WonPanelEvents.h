#pragma once

// The events that show a panel on the won layer, started as the calendar runs them: the merge
// season on its own clock and four calendar events at once (the calendar's most). Each round
// starts the next four of them and ends the others, so four rounds show every panel for the
// first time of the process. Returns the number of panels the won layer would show.
int startWonPanelEvents(int round);
