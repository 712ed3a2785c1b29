-- The shipped "database.db". The device keeps its own copy unless that one has no readable
-- version, so raise the code only together with an upgrade step. The record tables are made
-- by their owners when missing.
CREATE TABLE version (id INTEGER PRIMARY KEY, versioncode INTEGER NOT NULL);
INSERT INTO version (id, versioncode) VALUES (1, 1);
