// The editor's value boxes and their list.
#ifndef QB_EDITOR_DIALOG_H
#define QB_EDITOR_DIALOG_H

class cDialogList {
public:
	cDialogList();
	~cDialogList();

	void DrawAll();
	void DeleteAll();
};

extern cDialogList* pDialogList;

#endif
