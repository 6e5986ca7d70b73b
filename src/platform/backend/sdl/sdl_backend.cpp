// Backends land here.
