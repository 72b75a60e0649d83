-- The puzzle catalogue: one row per category, one row per puzzle (level) of a category.
-- tools/dbbuild turns this file plus a rows file into dbPuzzle.db at build time; see
-- docs/catalogue.md for the rules the rows must follow.

CREATE TABLE tblCategory (
  _id            INTEGER PRIMARY KEY,   -- equals the category's number (Africa 1 ... Europe 6)
  FolderPath     TEXT,                  -- prefix of the category's pictures, e.g. 'gfx/Africa/'
  ImagePath      TEXT,
  ThumbPath      TEXT,
  ThumbPx        INTEGER,
  ThumbPy        INTEGER,
  EngName        TEXT,                  -- equals the category's name ('Africa' ... 'Europe')
  EngDescription TEXT,
  IsLock         INTEGER,               -- 0 or 1
  ClearLevelNo   INTEGER
);

CREATE TABLE tblPuzzle (
  _id            INTEGER PRIMARY KEY AUTOINCREMENT,
  EngName        TEXT,                  -- title of the puzzle's introduction
  EngDescription TEXT,                  -- text of the puzzle's introduction
  ImagePath      TEXT,                  -- picture file name below the category's FolderPath
  ThumbPath      TEXT,                  -- thumbnail file name below the category's FolderPath
  ThumbPx        INTEGER,               -- thumbnail's left edge on the 480 x 800 screen
  ThumbPy        INTEGER,               -- thumbnail's top edge, from the top
  HintTimes      INTEGER,
  Mode           INTEGER,               -- grid: 33, 34, 44 or 45 (columns, rows)
  CategoryID     INTEGER REFERENCES tblCategory (_id),
  LevelNo        INTEGER                -- 1, 2, 3 ... within the category
);

-- Entering a category reads its puzzles in level order.
CREATE UNIQUE INDEX ixPuzzleCategoryLevel ON tblPuzzle (CategoryID, LevelNo);
