; The Windows installer, built with Inno Setup 6 from the staged installation
; (see install.cmake):  iscc /DStageDir=<stage folder> snoopwick.iss
;
; Installs for the current user without elevation (the program runs as invoker too), on 64-bit
; Windows 10 or later, with a Start menu entry and an optional desktop icon. Progress and
; installed packs live in the user's application data and survive an uninstall.

#ifndef StageDir
  #error Pass the staged installation: iscc /DStageDir=<folder> snoopwick.iss
#endif

#define AppName "Snoopwick"
#define AppVersion "1.0.4"
#define AppPublisher "Brambleworks"
#define AppExe "snoopwick.exe"

[Setup]
; Keeps upgrades and the uninstaller tied to this program: never change it.
AppId={{5B0E1C39-7A52-4C8E-9D2B-6F1A3E8C4D70}
AppName={#AppName}
AppVersion={#AppVersion}
AppVerName={#AppName} {#AppVersion}
AppPublisher={#AppPublisher}
VersionInfoVersion=1.0.4.5
DefaultDirName={autopf}\{#AppName}
DefaultGroupName={#AppName}
DisableProgramGroupPage=yes
PrivilegesRequired=lowest
PrivilegesRequiredOverridesAllowed=dialog
ArchitecturesAllowed=x64compatible
ArchitecturesInstallIn64BitMode=x64compatible
MinVersion=10.0
SetupIconFile=..\..\host\snoopwick.ico
UninstallDisplayIcon={app}\{#AppExe}
OutputBaseFilename=snoopwick-{#AppVersion}-setup
Compression=lzma2/max
SolidCompression=yes
WizardStyle=modern
CloseApplications=yes

[Languages]
Name: "english"; MessagesFile: "compiler:Default.isl"

[Tasks]
Name: "desktopicon"; Description: "{cm:CreateDesktopIcon}"; GroupDescription: "{cm:AdditionalIcons}"; Flags: unchecked

[Files]
Source: "{#StageDir}\*"; DestDir: "{app}"; Flags: ignoreversion recursesubdirs createallsubdirs

[Icons]
Name: "{group}\{#AppName}"; Filename: "{app}\{#AppExe}"
Name: "{autodesktop}\{#AppName}"; Filename: "{app}\{#AppExe}"; Tasks: desktopicon

[Run]
Filename: "{app}\{#AppExe}"; Description: "{cm:LaunchProgram,{#AppName}}"; Flags: nowait postinstall skipifsilent
