<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CleanupDetailsModel</name>
    <message numerus="yes">
        <source>… and %n more removed entries, not kept</source>
        <translation>
            <numerusform>… and %n more removed entry, not kept</numerusform>
            <numerusform>… and %n more removed entries, not kept</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetText</name>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folders</source>
        <translation>
            <numerusform>%1 folder</numerusform>
            <numerusform>%1 folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not removed or not read.</source>
        <translation>
            <numerusform>%n not removed or not read.</numerusform>
            <numerusform>%n not removed or not read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>An exact size in a saved text: &quot;1 byte&quot;, &quot;41,216 bytes&quot;</extracomment>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateClient</name>
    <message numerus="yes">
        <source>No complete answer within %Ln second(s).</source>
        <translation>
            <numerusform>No complete answer within %Ln second.</numerusform>
            <numerusform>No complete answer within %Ln seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wndHistory</name>
    <message numerus="yes">
        <source>%Ln not removed</source>
        <extracomment>In a row of the history: files and folders the cleanup could not remove (or folders it could not read); the details below list them with the reasons</extracomment>
        <translation>
            <numerusform>%Ln not removed</numerusform>
            <numerusform>%Ln not removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not cleaned</source>
        <extracomment>In a row of the history: drives or folders the cleanup could not clean at all (they could not be opened, or are system folders)</extracomment>
        <translation>
            <numerusform>%Ln not cleaned</numerusform>
            <numerusform>%Ln not cleaned</numerusform>
        </translation>
    </message>
</context>
</TS>
