// Keeps the library non-empty until the first game folder lands.
