; The installer's own messages, which NSIS's translations of its pages do not have, in English
; and in each of the program's languages (nsis.cmake checks that each has its block):
;   PENTARC_ALREADY_INSTALLED      a version is installed ($1, in the folder $3): replace it? (Yes, No)
;   PENTARC_NEWER_INSTALLED        a newer version is installed ($1, in $3): replace it? (Yes, No)
;   PENTARC_UNINSTALL_FAILED       that version's uninstaller failed
;   PENTARC_REGISTRY_ENTRY         the details' line for each value of the installed program's entry
;   PENTARC_NEEDS_WINDOWS_10       this Windows is older than the program's Qt supports
;   PENTARC_MODE_TITLE, _SUBTITLE  the page that asks for whom to install: its header
;   PENTARC_MODE_TEXT              its text
;   PENTARC_MODE_ALL_USERS         its choices: for all users, in the programs folder
;   PENTARC_MODE_CURRENT_USER      or for the user alone, in the user's own
;   PENTARC_ALL_USERS_NOT_POSSIBLE for all users, asked by a user who may not install for all users
;   PENTARC_ELEVATION_REFUSED      for all users, without the administrator's consent: nothing done,
;                                  and the user may choose PENTARC_MODE_CURRENT_USER instead
;   PENTARC_UNINSTALL_ELEVATION_REFUSED  the uninstaller, likewise, for a program of all users

!ifdef LANG_ENGLISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_ENGLISH} "$(^Name) $1 is installed in $3.$\n$\nSetup removes it before it installs $(^Name) ${VERSION}. Do you want to continue?"
LangString PENTARC_NEWER_INSTALLED ${LANG_ENGLISH} "A newer version of $(^Name), $1, is installed in $3.$\n$\nDo you want to remove it and install the older version ${VERSION} instead?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_ENGLISH} "Uninstall failed."
LangString PENTARC_REGISTRY_ENTRY ${LANG_ENGLISH} "Set install registry entry: '$1' to '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_ENGLISH} "$(^Name) needs Windows 10 version 1809 or later.$\n$\nThis computer has an older version of Windows, so $(^Name) cannot be installed on it."
LangString PENTARC_MODE_TITLE ${LANG_ENGLISH} "Choose Users"
LangString PENTARC_MODE_SUBTITLE ${LANG_ENGLISH} "Choose for whom you want to install $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_ENGLISH} "$(^NameDA) can be installed for everyone who uses this computer, or only for you, in your own programs folder. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_ENGLISH} "For everyone who uses this computer"
LangString PENTARC_MODE_CURRENT_USER ${LANG_ENGLISH} "Only for me"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_ENGLISH} "Your user account may not install $(^Name) for all users of this computer. Install it for yourself alone, or ask an administrator."
LangString PENTARC_ELEVATION_REFUSED ${LANG_ENGLISH} "Without an administrator's permission, $(^Name) cannot be installed for everyone who uses this computer. Nothing has been changed.$\n$\nTo install it for yourself alone, choose $\"$(PENTARC_MODE_CURRENT_USER)$\"."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_ENGLISH} "$(^Name) is installed for everyone who uses this computer: without an administrator's permission it cannot be removed. Nothing has been changed."
!endif

!ifdef LANG_GERMAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_GERMAN} "$(^Name) $1 ist in $3 installiert.$\n$\nDas Setup entfernt diese Version, bevor es $(^Name) ${VERSION} installiert. Möchten Sie fortfahren?"
LangString PENTARC_NEWER_INSTALLED ${LANG_GERMAN} "In $3 ist eine neuere Version von $(^Name) installiert: $1.$\n$\nMöchten Sie sie entfernen und stattdessen die ältere Version ${VERSION} installieren?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString PENTARC_REGISTRY_ENTRY ${LANG_GERMAN} "Registrierungseintrag gesetzt: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_GERMAN} "$(^Name) benötigt Windows 10 Version 1809 oder neuer.$\n$\nAuf diesem Computer läuft eine ältere Windows-Version, daher kann $(^Name) hier nicht installiert werden."
LangString PENTARC_MODE_TITLE ${LANG_GERMAN} "Benutzer auswählen"
LangString PENTARC_MODE_SUBTITLE ${LANG_GERMAN} "Wählen Sie, für wen Sie $(^NameDA) installieren möchten."
LangString PENTARC_MODE_TEXT ${LANG_GERMAN} "$(^NameDA) kann für alle Benutzer dieses Computers installiert werden oder nur für Sie, in Ihrem eigenen Programmordner. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_GERMAN} "Für alle Benutzer dieses Computers"
LangString PENTARC_MODE_CURRENT_USER ${LANG_GERMAN} "Nur für mich"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_GERMAN} "Ihr Benutzerkonto darf $(^Name) nicht für alle Benutzer dieses Computers installieren. Installieren Sie es nur für sich selbst, oder wenden Sie sich an einen Administrator."
LangString PENTARC_ELEVATION_REFUSED ${LANG_GERMAN} "Ohne die Zustimmung eines Administrators kann $(^Name) nicht für alle Benutzer dieses Computers installiert werden. Es wurde nichts geändert.$\n$\nUm es nur für sich selbst zu installieren, wählen Sie „$(PENTARC_MODE_CURRENT_USER)“."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_GERMAN} "$(^Name) ist für alle Benutzer dieses Computers installiert und kann nur mit der Zustimmung eines Administrators entfernt werden. Es wurde nichts geändert."
!endif

!ifdef LANG_FRENCH
LangString PENTARC_ALREADY_INSTALLED ${LANG_FRENCH} "$(^Name) $1 est installé dans $3.$\n$\nL'installation le supprimera avant d'installer $(^Name) ${VERSION}. Voulez-vous continuer ?"
LangString PENTARC_NEWER_INSTALLED ${LANG_FRENCH} "Une version plus récente de $(^Name), la $1, est installée dans $3.$\n$\nVoulez-vous la supprimer et installer à la place l'ancienne version ${VERSION} ?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_FRENCH} "La désinstallation a échoué."
LangString PENTARC_REGISTRY_ENTRY ${LANG_FRENCH} "Entrée du registre définie : '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_FRENCH} "$(^Name) nécessite Windows 10 version 1809 ou ultérieure.$\n$\nCet ordinateur utilise une version plus ancienne de Windows : $(^Name) ne peut pas y être installé."
LangString PENTARC_MODE_TITLE ${LANG_FRENCH} "Choix des utilisateurs"
LangString PENTARC_MODE_SUBTITLE ${LANG_FRENCH} "Choisissez pour qui installer $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_FRENCH} "$(^NameDA) peut être installé pour toutes les personnes qui utilisent cet ordinateur, ou seulement pour vous, dans votre propre dossier de programmes. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_FRENCH} "Pour toutes les personnes qui utilisent cet ordinateur"
LangString PENTARC_MODE_CURRENT_USER ${LANG_FRENCH} "Seulement pour moi"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_FRENCH} "Votre compte d'utilisateur ne permet pas d'installer $(^Name) pour tous les utilisateurs de cet ordinateur. Installez-le pour vous seul, ou adressez-vous à un administrateur."
LangString PENTARC_ELEVATION_REFUSED ${LANG_FRENCH} "Sans l'autorisation d'un administrateur, $(^Name) ne peut pas être installé pour toutes les personnes qui utilisent cet ordinateur. Rien n'a été modifié.$\n$\nPour l'installer pour vous seul, choisissez « $(PENTARC_MODE_CURRENT_USER) »."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_FRENCH} "$(^Name) est installé pour toutes les personnes qui utilisent cet ordinateur : il ne peut être supprimé qu'avec l'autorisation d'un administrateur. Rien n'a été modifié."
!endif

!ifdef LANG_SPANISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_SPANISH} "$(^Name) $1 está instalado en $3.$\n$\nEl programa de instalación lo quitará antes de instalar $(^Name) ${VERSION}. ¿Desea continuar?"
LangString PENTARC_NEWER_INSTALLED ${LANG_SPANISH} "Hay una versión más reciente de $(^Name), la $1, instalada en $3.$\n$\n¿Desea quitarla e instalar en su lugar la versión anterior ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SPANISH} "La desinstalación ha fallado."
LangString PENTARC_REGISTRY_ENTRY ${LANG_SPANISH} "Entrada del registro establecida: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_SPANISH} "$(^Name) necesita Windows 10 versión 1809 o posterior.$\n$\nEste equipo tiene una versión anterior de Windows, por lo que no se puede instalar $(^Name) en él."
LangString PENTARC_MODE_TITLE ${LANG_SPANISH} "Elegir usuarios"
LangString PENTARC_MODE_SUBTITLE ${LANG_SPANISH} "Elija para quién desea instalar $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_SPANISH} "$(^NameDA) se puede instalar para todas las personas que usan este equipo o solo para usted, en su propia carpeta de programas. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_SPANISH} "Para todas las personas que usan este equipo"
LangString PENTARC_MODE_CURRENT_USER ${LANG_SPANISH} "Solo para mí"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_SPANISH} "Su cuenta de usuario no puede instalar $(^Name) para todos los usuarios de este equipo. Instálelo solo para usted o pida ayuda a un administrador."
LangString PENTARC_ELEVATION_REFUSED ${LANG_SPANISH} "Sin el permiso de un administrador, $(^Name) no se puede instalar para todas las personas que usan este equipo. No se ha cambiado nada.$\n$\nPara instalarlo solo para usted, elija «$(PENTARC_MODE_CURRENT_USER)»."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_SPANISH} "$(^Name) está instalado para todas las personas que usan este equipo: solo se puede quitar con el permiso de un administrador. No se ha cambiado nada."
!endif

!ifdef LANG_ITALIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_ITALIAN} "$(^Name) $1 è installato in $3.$\n$\nIl programma di installazione lo rimuoverà prima di installare $(^Name) ${VERSION}. Continuare?"
LangString PENTARC_NEWER_INSTALLED ${LANG_ITALIAN} "In $3 è installata una versione più recente di $(^Name), la $1.$\n$\nRimuoverla e installare al suo posto la versione precedente ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_ITALIAN} "Disinstallazione non riuscita."
LangString PENTARC_REGISTRY_ENTRY ${LANG_ITALIAN} "Voce di registro impostata: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_ITALIAN} "$(^Name) richiede Windows 10 versione 1809 o successiva.$\n$\nQuesto computer ha una versione di Windows precedente, quindi non è possibile installarvi $(^Name)."
LangString PENTARC_MODE_TITLE ${LANG_ITALIAN} "Scelta degli utenti"
LangString PENTARC_MODE_SUBTITLE ${LANG_ITALIAN} "Scegli per chi installare $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_ITALIAN} "$(^NameDA) può essere installato per tutte le persone che usano questo computer, oppure solo per te, nella tua cartella dei programmi. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_ITALIAN} "Per tutte le persone che usano questo computer"
LangString PENTARC_MODE_CURRENT_USER ${LANG_ITALIAN} "Solo per me"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_ITALIAN} "Il tuo account utente non può installare $(^Name) per tutti gli utenti di questo computer. Installalo solo per te, oppure rivolgiti a un amministratore."
LangString PENTARC_ELEVATION_REFUSED ${LANG_ITALIAN} "Senza l'autorizzazione di un amministratore, $(^Name) non può essere installato per tutte le persone che usano questo computer. Non è stato modificato nulla.$\n$\nPer installarlo solo per te, scegli «$(PENTARC_MODE_CURRENT_USER)»."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_ITALIAN} "$(^Name) è installato per tutte le persone che usano questo computer: può essere rimosso solo con l'autorizzazione di un amministratore. Non è stato modificato nulla."
!endif

!ifdef LANG_PORTUGUESEBR
LangString PENTARC_ALREADY_INSTALLED ${LANG_PORTUGUESEBR} "O $(^Name) $1 está instalado em $3.$\n$\nO instalador vai removê-lo antes de instalar o $(^Name) ${VERSION}. Deseja continuar?"
LangString PENTARC_NEWER_INSTALLED ${LANG_PORTUGUESEBR} "Uma versão mais recente do $(^Name), a $1, está instalada em $3.$\n$\nDeseja removê-la e instalar no lugar dela a versão anterior ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_PORTUGUESEBR} "Falha na desinstalação."
LangString PENTARC_REGISTRY_ENTRY ${LANG_PORTUGUESEBR} "Entrada do registro definida: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_PORTUGUESEBR} "O $(^Name) precisa do Windows 10 versão 1809 ou posterior.$\n$\nEste computador tem uma versão mais antiga do Windows, por isso o $(^Name) não pode ser instalado nele."
LangString PENTARC_MODE_TITLE ${LANG_PORTUGUESEBR} "Escolher usuários"
LangString PENTARC_MODE_SUBTITLE ${LANG_PORTUGUESEBR} "Escolha para quem você quer instalar o $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_PORTUGUESEBR} "O $(^NameDA) pode ser instalado para todas as pessoas que usam este computador ou somente para você, na sua própria pasta de programas. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_PORTUGUESEBR} "Para todas as pessoas que usam este computador"
LangString PENTARC_MODE_CURRENT_USER ${LANG_PORTUGUESEBR} "Somente para mim"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_PORTUGUESEBR} "Sua conta de usuário não pode instalar o $(^Name) para todos os usuários deste computador. Instale-o somente para você ou peça ajuda a um administrador."
LangString PENTARC_ELEVATION_REFUSED ${LANG_PORTUGUESEBR} "Sem a permissão de um administrador, o $(^Name) não pode ser instalado para todas as pessoas que usam este computador. Nada foi alterado.$\n$\nPara instalá-lo somente para você, escolha “$(PENTARC_MODE_CURRENT_USER)”."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_PORTUGUESEBR} "O $(^Name) está instalado para todas as pessoas que usam este computador: ele só pode ser removido com a permissão de um administrador. Nada foi alterado."
!endif

!ifdef LANG_POLISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_POLISH} "Program $(^Name) $1 jest zainstalowany w folderze $3.$\n$\nInstalator usunie go przed zainstalowaniem programu $(^Name) ${VERSION}. Czy chcesz kontynuować?"
LangString PENTARC_NEWER_INSTALLED ${LANG_POLISH} "W folderze $3 jest zainstalowana nowsza wersja programu $(^Name): $1.$\n$\nCzy chcesz ją usunąć i zainstalować zamiast niej starszą wersję ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_POLISH} "Odinstalowanie nie powiodło się."
LangString PENTARC_REGISTRY_ENTRY ${LANG_POLISH} "Ustawiono wpis rejestru: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_POLISH} "Program $(^Name) wymaga systemu Windows 10 w wersji 1809 lub nowszej.$\n$\nNa tym komputerze jest starsza wersja systemu Windows, więc nie można na nim zainstalować programu $(^Name)."
LangString PENTARC_MODE_TITLE ${LANG_POLISH} "Wybierz użytkowników"
LangString PENTARC_MODE_SUBTITLE ${LANG_POLISH} "Wybierz, dla kogo chcesz zainstalować program $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_POLISH} "Program $(^NameDA) można zainstalować dla wszystkich, którzy korzystają z tego komputera, albo tylko dla siebie, we własnym folderze programów. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_POLISH} "Dla wszystkich, którzy korzystają z tego komputera"
LangString PENTARC_MODE_CURRENT_USER ${LANG_POLISH} "Tylko dla mnie"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_POLISH} "Twoje konto użytkownika nie pozwala zainstalować programu $(^Name) dla wszystkich użytkowników tego komputera. Zainstaluj go tylko dla siebie lub poproś o pomoc administratora."
LangString PENTARC_ELEVATION_REFUSED ${LANG_POLISH} "Bez zgody administratora nie można zainstalować programu $(^Name) dla wszystkich, którzy korzystają z tego komputera. Nic nie zostało zmienione.$\n$\nAby zainstalować go tylko dla siebie, wybierz „$(PENTARC_MODE_CURRENT_USER)”."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_POLISH} "Program $(^Name) jest zainstalowany dla wszystkich, którzy korzystają z tego komputera, i można go usunąć tylko za zgodą administratora. Nic nie zostało zmienione."
!endif

!ifdef LANG_RUSSIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_RUSSIAN} "$(^Name) $1 установлен в папке $3.$\n$\nПрограмма установки удалит его перед установкой $(^Name) ${VERSION}. Продолжить?"
LangString PENTARC_NEWER_INSTALLED ${LANG_RUSSIAN} "В папке $3 установлена более новая версия $(^Name): $1.$\n$\nУдалить её и установить вместо неё более старую версию ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_RUSSIAN} "Не удалось удалить старую версию."
LangString PENTARC_REGISTRY_ENTRY ${LANG_RUSSIAN} "Запись реестра: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_RUSSIAN} "Для $(^Name) нужна Windows 10 версии 1809 или новее.$\n$\nНа этом компьютере более старая версия Windows, поэтому установить на него $(^Name) нельзя."
LangString PENTARC_MODE_TITLE ${LANG_RUSSIAN} "Выбор пользователей"
LangString PENTARC_MODE_SUBTITLE ${LANG_RUSSIAN} "Выберите, для кого установить $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_RUSSIAN} "$(^NameDA) можно установить для всех, кто пользуется этим компьютером, или только для вас, в вашу собственную папку программ. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_RUSSIAN} "Для всех, кто пользуется этим компьютером"
LangString PENTARC_MODE_CURRENT_USER ${LANG_RUSSIAN} "Только для меня"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_RUSSIAN} "Ваша учётная запись не может установить $(^Name) для всех пользователей этого компьютера. Установите программу только для себя или обратитесь к администратору."
LangString PENTARC_ELEVATION_REFUSED ${LANG_RUSSIAN} "Без разрешения администратора $(^Name) нельзя установить для всех, кто пользуется этим компьютером. Ничего не изменено.$\n$\nЧтобы установить программу только для себя, выберите «$(PENTARC_MODE_CURRENT_USER)»."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_RUSSIAN} "$(^Name) установлен для всех, кто пользуется этим компьютером, поэтому удалить его можно только с разрешения администратора. Ничего не изменено."
!endif

!ifdef LANG_UKRAINIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_UKRAINIAN} "$(^Name) $1 встановлено в теці $3.$\n$\nПрограма встановлення вилучить його перед встановленням $(^Name) ${VERSION}. Продовжити?"
LangString PENTARC_NEWER_INSTALLED ${LANG_UKRAINIAN} "У теці $3 встановлено новішу версію $(^Name): $1.$\n$\nВилучити її та встановити натомість старішу версію ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_UKRAINIAN} "Не вдалося видалити стару версію."
LangString PENTARC_REGISTRY_ENTRY ${LANG_UKRAINIAN} "Запис реєстру: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_UKRAINIAN} "Для $(^Name) потрібна Windows 10 версії 1809 або новіша.$\n$\nНа цьому комп'ютері старіша версія Windows, тому встановити на нього $(^Name) не можна."
LangString PENTARC_MODE_TITLE ${LANG_UKRAINIAN} "Вибір користувачів"
LangString PENTARC_MODE_SUBTITLE ${LANG_UKRAINIAN} "Виберіть, для кого встановити $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_UKRAINIAN} "$(^NameDA) можна встановити для всіх, хто користується цим комп'ютером, або лише для вас, у вашу власну теку програм. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_UKRAINIAN} "Для всіх, хто користується цим комп'ютером"
LangString PENTARC_MODE_CURRENT_USER ${LANG_UKRAINIAN} "Лише для мене"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_UKRAINIAN} "Ваш обліковий запис не може встановити $(^Name) для всіх користувачів цього комп'ютера. Встановіть програму лише для себе або зверніться до адміністратора."
LangString PENTARC_ELEVATION_REFUSED ${LANG_UKRAINIAN} "Без дозволу адміністратора $(^Name) не можна встановити для всіх, хто користується цим комп'ютером. Нічого не змінено.$\n$\nЩоб встановити програму лише для себе, виберіть «$(PENTARC_MODE_CURRENT_USER)»."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_UKRAINIAN} "$(^Name) встановлено для всіх, хто користується цим комп'ютером, тому вилучити його можна лише з дозволу адміністратора. Нічого не змінено."
!endif

!ifdef LANG_JAPANESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_JAPANESE} "$(^Name) $1 が $3 にインストールされています。$\n$\n$(^Name) ${VERSION} をインストールする前に、セットアップはこれを削除します。続行しますか?"
LangString PENTARC_NEWER_INSTALLED ${LANG_JAPANESE} "$(^Name) の新しいバージョン $1 が $3 にインストールされています。$\n$\nこれを削除して、代わりに古いバージョン ${VERSION} をインストールしますか?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_JAPANESE} "アンインストールに失敗しました。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_JAPANESE} "レジストリ項目を設定: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_JAPANESE} "$(^Name) には Windows 10 バージョン 1809 以降が必要です。$\n$\nこのコンピューターの Windows はそれより古いため、$(^Name) をインストールできません。"
LangString PENTARC_MODE_TITLE ${LANG_JAPANESE} "ユーザーの選択"
LangString PENTARC_MODE_SUBTITLE ${LANG_JAPANESE} "$(^NameDA) を誰のためにインストールするか選んでください。"
LangString PENTARC_MODE_TEXT ${LANG_JAPANESE} "$(^NameDA) は、このコンピューターを使うすべての人のためにインストールするか、自分専用のプログラム フォルダーに自分のためだけにインストールできます。$(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_JAPANESE} "このコンピューターを使うすべての人"
LangString PENTARC_MODE_CURRENT_USER ${LANG_JAPANESE} "自分のみ"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_JAPANESE} "お使いのユーザー アカウントでは、このコンピューターのすべてのユーザーのために $(^Name) をインストールできません。自分のためだけにインストールするか、管理者に依頼してください。"
LangString PENTARC_ELEVATION_REFUSED ${LANG_JAPANESE} "管理者の許可がないため、このコンピューターを使うすべての人のために $(^Name) をインストールすることはできません。何も変更されていません。$\n$\n自分のためだけにインストールするには、「$(PENTARC_MODE_CURRENT_USER)」を選んでください。"
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_JAPANESE} "$(^Name) はこのコンピューターを使うすべての人のためにインストールされているため、管理者の許可がないと削除できません。何も変更されていません。"
!endif

!ifdef LANG_SIMPCHINESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_SIMPCHINESE} "$(^Name) $1 已安装在 $3。$\n$\n安装程序会先将其删除，再安装 $(^Name) ${VERSION}。是否继续？"
LangString PENTARC_NEWER_INSTALLED ${LANG_SIMPCHINESE} "$3 中已安装较新版本的 $(^Name)：$1。$\n$\n是否删除它，改为安装较旧的版本 ${VERSION}？"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SIMPCHINESE} "卸载失败。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_SIMPCHINESE} "已设置注册表项：'$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_SIMPCHINESE} "$(^Name) 需要 Windows 10 版本 1809 或更高版本。$\n$\n这台电脑的 Windows 版本较旧，因此无法安装 $(^Name)。"
LangString PENTARC_MODE_TITLE ${LANG_SIMPCHINESE} "选择用户"
LangString PENTARC_MODE_SUBTITLE ${LANG_SIMPCHINESE} "选择要为哪些用户安装 $(^NameDA)。"
LangString PENTARC_MODE_TEXT ${LANG_SIMPCHINESE} "$(^NameDA) 可以为使用这台电脑的所有人安装，也可以只为你安装在你自己的程序文件夹中。$(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_SIMPCHINESE} "为使用这台电脑的所有人安装"
LangString PENTARC_MODE_CURRENT_USER ${LANG_SIMPCHINESE} "只为我安装"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_SIMPCHINESE} "你的用户帐户无权为这台电脑的所有用户安装 $(^Name)。请只为自己安装，或者请管理员帮忙。"
LangString PENTARC_ELEVATION_REFUSED ${LANG_SIMPCHINESE} "没有管理员的许可，无法为使用这台电脑的所有人安装 $(^Name)。未做任何更改。$\n$\n如果只想为自己安装，请选择“$(PENTARC_MODE_CURRENT_USER)”。"
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_SIMPCHINESE} "$(^Name) 是为使用这台电脑的所有人安装的，没有管理员的许可无法将其删除。未做任何更改。"
!endif

!ifdef LANG_ARABIC
LangString PENTARC_ALREADY_INSTALLED ${LANG_ARABIC} "$(^Name) $1 مثبّت في $3.$\n$\nسيزيله برنامج الإعداد قبل تثبيت $(^Name) ${VERSION}. هل تريد المتابعة؟"
LangString PENTARC_NEWER_INSTALLED ${LANG_ARABIC} "إصدار أحدث من $(^Name)، وهو $1، مثبّت في $3.$\n$\nهل تريد إزالته وتثبيت الإصدار الأقدم ${VERSION} بدلًا منه؟"
LangString PENTARC_UNINSTALL_FAILED ${LANG_ARABIC} "فشل إلغاء التثبيت."
LangString PENTARC_REGISTRY_ENTRY ${LANG_ARABIC} "تم تعيين قيمة في السجل: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_ARABIC} "يتطلب $(^Name) نظام Windows 10 الإصدار 1809 أو أحدث.$\n$\nعلى هذا الحاسوب إصدار أقدم من Windows، لذا لا يمكن تثبيت $(^Name) عليه."
LangString PENTARC_MODE_TITLE ${LANG_ARABIC} "اختيار المستخدمين"
LangString PENTARC_MODE_SUBTITLE ${LANG_ARABIC} "اختر لمن تريد تثبيت $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_ARABIC} "يمكن تثبيت $(^NameDA) لكل من يستخدم هذا الحاسوب، أو لك وحدك في مجلد برامجك الخاص. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_ARABIC} "لكل من يستخدم هذا الحاسوب"
LangString PENTARC_MODE_CURRENT_USER ${LANG_ARABIC} "لي وحدي"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_ARABIC} "لا يسمح حساب المستخدم الخاص بك بتثبيت $(^Name) لجميع مستخدمي هذا الحاسوب. ثبّته لنفسك فقط، أو اطلب ذلك من المسؤول."
LangString PENTARC_ELEVATION_REFUSED ${LANG_ARABIC} "لا يمكن تثبيت $(^Name) لكل من يستخدم هذا الحاسوب دون إذن المسؤول. لم يُغيَّر شيء.$\n$\nلتثبيته لنفسك فقط، اختر «$(PENTARC_MODE_CURRENT_USER)»."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_ARABIC} "$(^Name) مثبّت لكل من يستخدم هذا الحاسوب، ولا يمكن إزالته دون إذن المسؤول. لم يُغيَّر شيء."
!endif

!ifdef LANG_HEBREW
LangString PENTARC_ALREADY_INSTALLED ${LANG_HEBREW} "$(^Name) $1 מותקן בתיקייה $3.$\n$\nתוכנית ההתקנה תסיר אותו לפני שתתקין את $(^Name) ${VERSION}. להמשיך?"
LangString PENTARC_NEWER_INSTALLED ${LANG_HEBREW} "גרסה חדשה יותר של $(^Name), ‏$1, מותקנת בתיקייה $3.$\n$\nלהסיר אותה ולהתקין במקומה את הגרסה הישנה יותר ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_HEBREW} "ההסרה נכשלה."
LangString PENTARC_REGISTRY_ENTRY ${LANG_HEBREW} "נקבע ערך ברישום: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_HEBREW} "$(^Name) דורש Windows 10 גרסה 1809 ואילך.$\n$\nבמחשב זה מותקנת גרסה ישנה יותר של Windows, ולכן לא ניתן להתקין עליו את $(^Name)."
LangString PENTARC_MODE_TITLE ${LANG_HEBREW} "בחירת משתמשים"
LangString PENTARC_MODE_SUBTITLE ${LANG_HEBREW} "בחרו בשביל מי להתקין את $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_HEBREW} "אפשר להתקין את $(^NameDA) לכל מי שמשתמש במחשב הזה, או רק לך, בתיקיית התוכניות שלך. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_HEBREW} "לכל מי שמשתמש במחשב הזה"
LangString PENTARC_MODE_CURRENT_USER ${LANG_HEBREW} "רק בשבילי"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_HEBREW} "לחשבון המשתמש שלך אין הרשאה להתקין את $(^Name) לכל המשתמשים במחשב הזה. התקינו אותו רק לעצמכם, או פנו למנהל המערכת."
LangString PENTARC_ELEVATION_REFUSED ${LANG_HEBREW} "בלי הרשאה של מנהל המערכת אי אפשר להתקין את $(^Name) לכל מי שמשתמש במחשב הזה. לא שונה דבר.$\n$\nכדי להתקין אותו רק לעצמכם, בחרו ב$\"$(PENTARC_MODE_CURRENT_USER)$\"."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_HEBREW} "$(^Name) מותקן לכל מי שמשתמש במחשב הזה, ואי אפשר להסיר אותו בלי הרשאה של מנהל המערכת. לא שונה דבר."
!endif

!ifdef LANG_BULGARIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_BULGARIAN} "$(^Name) $1 е инсталиран в $3.$\n$\nИнсталаторът ще го премахне, преди да инсталира $(^Name) ${VERSION}. Искате ли да продължите?"
LangString PENTARC_NEWER_INSTALLED ${LANG_BULGARIAN} "В $3 е инсталирана по-нова версия на $(^Name): $1.$\n$\nИскате ли да я премахнете и вместо нея да инсталирате по-старата версия ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_BULGARIAN} "Деинсталирането не бе успешно."
LangString PENTARC_REGISTRY_ENTRY ${LANG_BULGARIAN} "Зададен запис в регистъра: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_BULGARIAN} "$(^Name) изисква Windows 10 версия 1809 или по-нова.$\n$\nНа този компютър има по-стара версия на Windows, затова $(^Name) не може да бъде инсталиран на него."
LangString PENTARC_MODE_TITLE ${LANG_BULGARIAN} "Избор на потребители"
LangString PENTARC_MODE_SUBTITLE ${LANG_BULGARIAN} "Изберете за кого да бъде инсталиран $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_BULGARIAN} "$(^NameDA) може да бъде инсталиран за всички, които използват този компютър, или само за вас, в собствената ви папка за програми. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_BULGARIAN} "За всички, които използват този компютър"
LangString PENTARC_MODE_CURRENT_USER ${LANG_BULGARIAN} "Само за мен"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_BULGARIAN} "Вашият потребителски акаунт няма право да инсталира $(^Name) за всички потребители на този компютър. Инсталирайте го само за себе си или се обърнете към администратор."
LangString PENTARC_ELEVATION_REFUSED ${LANG_BULGARIAN} "Без разрешение от администратор $(^Name) не може да бъде инсталиран за всички, които използват този компютър. Нищо не е променено.$\n$\nЗа да го инсталирате само за себе си, изберете „$(PENTARC_MODE_CURRENT_USER)“."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_BULGARIAN} "$(^Name) е инсталиран за всички, които използват този компютър, и може да бъде премахнат само с разрешение от администратор. Нищо не е променено."
!endif

!ifdef LANG_CATALAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_CATALAN} "$(^Name) $1 està instal·lat a $3.$\n$\nL'instal·lador el suprimirà abans d'instal·lar $(^Name) ${VERSION}. Voleu continuar?"
LangString PENTARC_NEWER_INSTALLED ${LANG_CATALAN} "Hi ha una versió més recent de $(^Name), la $1, instal·lada a $3.$\n$\nVoleu suprimir-la i instal·lar-hi en el seu lloc la versió anterior ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_CATALAN} "La desinstal·lació ha fallat."
LangString PENTARC_REGISTRY_ENTRY ${LANG_CATALAN} "S'ha definit l'entrada del registre: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_CATALAN} "$(^Name) necessita el Windows 10 versió 1809 o posterior.$\n$\nAquest ordinador té una versió anterior del Windows, de manera que no s'hi pot instal·lar $(^Name)."
LangString PENTARC_MODE_TITLE ${LANG_CATALAN} "Tria d'usuaris"
LangString PENTARC_MODE_SUBTITLE ${LANG_CATALAN} "Trieu per a qui voleu instal·lar $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_CATALAN} "$(^NameDA) es pot instal·lar per a totes les persones que fan servir aquest ordinador, o només per a vós, a la vostra carpeta de programes. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_CATALAN} "Per a totes les persones que fan servir aquest ordinador"
LangString PENTARC_MODE_CURRENT_USER ${LANG_CATALAN} "Només per a mi"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_CATALAN} "El vostre compte d'usuari no pot instal·lar $(^Name) per a tots els usuaris d'aquest ordinador. Instal·leu-lo només per a vós o demaneu-ho a un administrador."
LangString PENTARC_ELEVATION_REFUSED ${LANG_CATALAN} "Sense el permís d'un administrador, $(^Name) no es pot instal·lar per a totes les persones que fan servir aquest ordinador. No s'ha canviat res.$\n$\nPer instal·lar-lo només per a vós, trieu «$(PENTARC_MODE_CURRENT_USER)»."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_CATALAN} "$(^Name) està instal·lat per a totes les persones que fan servir aquest ordinador: només es pot suprimir amb el permís d'un administrador. No s'ha canviat res."
!endif

!ifdef LANG_CZECH
LangString PENTARC_ALREADY_INSTALLED ${LANG_CZECH} "Program $(^Name) $1 je nainstalován ve složce $3.$\n$\nInstalátor jej před instalací programu $(^Name) ${VERSION} odebere. Chcete pokračovat?"
LangString PENTARC_NEWER_INSTALLED ${LANG_CZECH} "Ve složce $3 je nainstalována novější verze programu $(^Name): $1.$\n$\nChcete ji odebrat a místo ní nainstalovat starší verzi ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_CZECH} "Odinstalace se nezdařila."
LangString PENTARC_REGISTRY_ENTRY ${LANG_CZECH} "Nastavena položka registru: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_CZECH} "Program $(^Name) vyžaduje Windows 10 verze 1809 nebo novější.$\n$\nV tomto počítači je starší verze Windows, proto na něj program $(^Name) nelze nainstalovat."
LangString PENTARC_MODE_TITLE ${LANG_CZECH} "Volba uživatelů"
LangString PENTARC_MODE_SUBTITLE ${LANG_CZECH} "Zvolte, pro koho chcete program $(^NameDA) nainstalovat."
LangString PENTARC_MODE_TEXT ${LANG_CZECH} "Program $(^NameDA) lze nainstalovat pro všechny, kdo tento počítač používají, nebo jen pro vás, do vaší vlastní složky programů. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_CZECH} "Pro všechny, kdo tento počítač používají"
LangString PENTARC_MODE_CURRENT_USER ${LANG_CZECH} "Jen pro mě"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_CZECH} "Váš uživatelský účet nemůže nainstalovat program $(^Name) pro všechny uživatele tohoto počítače. Nainstalujte jej jen pro sebe, nebo požádejte správce."
LangString PENTARC_ELEVATION_REFUSED ${LANG_CZECH} "Bez svolení správce nelze program $(^Name) nainstalovat pro všechny, kdo tento počítač používají. Nic nebylo změněno.$\n$\nChcete-li jej nainstalovat jen pro sebe, zvolte „$(PENTARC_MODE_CURRENT_USER)“."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_CZECH} "Program $(^Name) je nainstalován pro všechny, kdo tento počítač používají, a odebrat jej lze jen se svolením správce. Nic nebylo změněno."
!endif

!ifdef LANG_DANISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_DANISH} "$(^Name) $1 er installeret i $3.$\n$\nInstallationsprogrammet fjerner den, før det installerer $(^Name) ${VERSION}. Vil du fortsætte?"
LangString PENTARC_NEWER_INSTALLED ${LANG_DANISH} "En nyere version af $(^Name), $1, er installeret i $3.$\n$\nVil du fjerne den og i stedet installere den ældre version ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_DANISH} "Afinstallationen mislykkedes."
LangString PENTARC_REGISTRY_ENTRY ${LANG_DANISH} "Post i registreringsdatabasen angivet: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_DANISH} "$(^Name) kræver Windows 10 version 1809 eller nyere.$\n$\nDenne computer har en ældre version af Windows, så $(^Name) kan ikke installeres på den."
LangString PENTARC_MODE_TITLE ${LANG_DANISH} "Vælg brugere"
LangString PENTARC_MODE_SUBTITLE ${LANG_DANISH} "Vælg, hvem du vil installere $(^NameDA) for."
LangString PENTARC_MODE_TEXT ${LANG_DANISH} "$(^NameDA) kan installeres for alle, der bruger denne computer, eller kun for dig, i din egen programmappe. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_DANISH} "For alle, der bruger denne computer"
LangString PENTARC_MODE_CURRENT_USER ${LANG_DANISH} "Kun for mig"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_DANISH} "Din brugerkonto må ikke installere $(^Name) for alle brugere af denne computer. Installer det kun for dig selv, eller spørg en administrator."
LangString PENTARC_ELEVATION_REFUSED ${LANG_DANISH} "Uden tilladelse fra en administrator kan $(^Name) ikke installeres for alle, der bruger denne computer. Intet er ændret.$\n$\nVælg »$(PENTARC_MODE_CURRENT_USER)« for kun at installere det for dig selv."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_DANISH} "$(^Name) er installeret for alle, der bruger denne computer, og kan kun fjernes med tilladelse fra en administrator. Intet er ændret."
!endif

!ifdef LANG_FARSI
LangString PENTARC_ALREADY_INSTALLED ${LANG_FARSI} "$(^Name) $1 در $3 نصب شده است.$\n$\nبرنامهٔ نصب پیش از نصب $(^Name) ${VERSION} آن را حذف می‌کند. می‌خواهید ادامه دهید؟"
LangString PENTARC_NEWER_INSTALLED ${LANG_FARSI} "نسخهٔ جدیدتری از $(^Name)، یعنی $1، در $3 نصب شده است.$\n$\nمی‌خواهید آن را حذف کنید و به جای آن نسخهٔ قدیمی‌تر ${VERSION} را نصب کنید؟"
LangString PENTARC_UNINSTALL_FAILED ${LANG_FARSI} "حذف نصب ناموفق بود."
LangString PENTARC_REGISTRY_ENTRY ${LANG_FARSI} "مقدار رجیستری تنظیم شد: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_FARSI} "$(^Name) به ویندوز ۱۰ نسخهٔ 1809 یا جدیدتر نیاز دارد.$\n$\nنسخهٔ ویندوز این رایانه قدیمی‌تر است، پس $(^Name) را نمی‌توان روی آن نصب کرد."
LangString PENTARC_MODE_TITLE ${LANG_FARSI} "انتخاب کاربران"
LangString PENTARC_MODE_SUBTITLE ${LANG_FARSI} "انتخاب کنید $(^NameDA) برای چه کسانی نصب شود."
LangString PENTARC_MODE_TEXT ${LANG_FARSI} "$(^NameDA) را می‌توان برای همهٔ کسانی که از این رایانه استفاده می‌کنند نصب کرد، یا فقط برای شما، در پوشهٔ برنامه‌های خودتان. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_FARSI} "برای همهٔ کسانی که از این رایانه استفاده می‌کنند"
LangString PENTARC_MODE_CURRENT_USER ${LANG_FARSI} "فقط برای من"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_FARSI} "حساب کاربری شما اجازهٔ نصب $(^Name) برای همهٔ کاربران این رایانه را ندارد. آن را فقط برای خودتان نصب کنید یا از مدیر سیستم کمک بخواهید."
LangString PENTARC_ELEVATION_REFUSED ${LANG_FARSI} "بدون اجازهٔ مدیر سیستم نمی‌توان $(^Name) را برای همهٔ کسانی که از این رایانه استفاده می‌کنند نصب کرد. هیچ چیزی تغییر نکرد.$\n$\nبرای نصب آن فقط برای خودتان، «$(PENTARC_MODE_CURRENT_USER)» را انتخاب کنید."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_FARSI} "$(^Name) برای همهٔ کسانی که از این رایانه استفاده می‌کنند نصب شده است و بدون اجازهٔ مدیر سیستم نمی‌توان آن را حذف کرد. هیچ چیزی تغییر نکرد."
!endif

!ifdef LANG_FINNISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_FINNISH} "$(^Name) $1 on asennettu kansioon $3.$\n$\nAsennusohjelma poistaa sen ennen kuin se asentaa version $(^Name) ${VERSION}. Haluatko jatkaa?"
LangString PENTARC_NEWER_INSTALLED ${LANG_FINNISH} "Kansioon $3 on asennettu uudempi $(^Name)-versio $1.$\n$\nHaluatko poistaa sen ja asentaa sen tilalle vanhemman version ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_FINNISH} "Asennuksen poisto epäonnistui."
LangString PENTARC_REGISTRY_ENTRY ${LANG_FINNISH} "Rekisterimerkintä asetettu: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_FINNISH} "$(^Name) vaatii Windows 10:n version 1809 tai uudemman.$\n$\nTässä tietokoneessa on vanhempi Windows-versio, joten $(^Name)-ohjelmaa ei voi asentaa siihen."
LangString PENTARC_MODE_TITLE ${LANG_FINNISH} "Valitse käyttäjät"
LangString PENTARC_MODE_SUBTITLE ${LANG_FINNISH} "Valitse, kenelle haluat asentaa ohjelman $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_FINNISH} "$(^NameDA) voidaan asentaa kaikille tämän tietokoneen käyttäjille tai vain sinulle omaan ohjelmakansioosi. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_FINNISH} "Kaikille tämän tietokoneen käyttäjille"
LangString PENTARC_MODE_CURRENT_USER ${LANG_FINNISH} "Vain minulle"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_FINNISH} "Käyttäjätililläsi ei voi asentaa ohjelmaa $(^Name) kaikille tämän tietokoneen käyttäjille. Asenna se vain itsellesi tai pyydä apua järjestelmänvalvojalta."
LangString PENTARC_ELEVATION_REFUSED ${LANG_FINNISH} "Ilman järjestelmänvalvojan lupaa ohjelmaa $(^Name) ei voi asentaa kaikille tämän tietokoneen käyttäjille. Mitään ei muutettu.$\n$\nJos haluat asentaa sen vain itsellesi, valitse ”$(PENTARC_MODE_CURRENT_USER)”."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_FINNISH} "$(^Name) on asennettu kaikille tämän tietokoneen käyttäjille, joten sen voi poistaa vain järjestelmänvalvojan luvalla. Mitään ei muutettu."
!endif

!ifdef LANG_SCOTSGAELIC
LangString PENTARC_ALREADY_INSTALLED ${LANG_SCOTSGAELIC} "Tha $(^Name) $1 stàlaichte ann an $3.$\n$\nBheir an stàlaichear air falbh e mus stàlaich e $(^Name) ${VERSION}. A bheil thu airson leantainn air adhart?"
LangString PENTARC_NEWER_INSTALLED ${LANG_SCOTSGAELIC} "Tha tionndadh nas ùire de $(^Name), $1, stàlaichte ann an $3.$\n$\nA bheil thu airson a thoirt air falbh agus an seann tionndadh ${VERSION} a stàladh na àite?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SCOTSGAELIC} "Dh’fhàillig an dì-stàladh."
LangString PENTARC_REGISTRY_ENTRY ${LANG_SCOTSGAELIC} "Innteart clàr-lainn air a shuidheachadh: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_SCOTSGAELIC} "Feumaidh $(^Name) Windows 10 tionndadh 1809 no nas ùire.$\n$\nTha tionndadh nas sine de Windows air a’ choimpiutair seo agus cha ghabh $(^Name) a stàladh air."
LangString PENTARC_MODE_TITLE ${LANG_SCOTSGAELIC} "Tagh cleachdaichean"
LangString PENTARC_MODE_SUBTITLE ${LANG_SCOTSGAELIC} "Tagh cò dha a stàlaicheas tu $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_SCOTSGAELIC} "Gabhaidh $(^NameDA) a stàladh airson duine sam bith a chleachdas an coimpiutair seo no dhutsa a-mhàin, nad phasgan phrògraman fhèin. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_SCOTSGAELIC} "Airson duine sam bith a chleachdas an coimpiutair seo"
LangString PENTARC_MODE_CURRENT_USER ${LANG_SCOTSGAELIC} "Dhomh fhìn a-mhàin"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_SCOTSGAELIC} "Chan fhaod an cunntas cleachdaiche agad $(^Name) a stàladh airson gach cleachdaiche air a’ choimpiutair seo. Stàlaich air do shon fhèin a-mhàin e no iarr air rianaire."
LangString PENTARC_ELEVATION_REFUSED ${LANG_SCOTSGAELIC} "Gun chead o rianaire, chan urrainnear $(^Name) a stàladh airson duine sam bith a chleachdas an coimpiutair seo. Cha deach càil atharrachadh.$\n$\nGus a stàladh air do shon fhèin a-mhàin, tagh “$(PENTARC_MODE_CURRENT_USER)”."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_SCOTSGAELIC} "Chaidh $(^Name) a stàladh airson duine sam bith a chleachdas an coimpiutair seo agus chan urrainnear a thoirt air falbh gun chead o rianaire. Cha deach càil atharrachadh."
!endif

!ifdef LANG_CROATIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_CROATIAN} "$(^Name) $1 instaliran je u mapi $3.$\n$\nInstalacijski program uklonit će ga prije instalacije programa $(^Name) ${VERSION}. Želite li nastaviti?"
LangString PENTARC_NEWER_INSTALLED ${LANG_CROATIAN} "U mapi $3 instalirana je novija inačica programa $(^Name): $1.$\n$\nŽelite li je ukloniti i umjesto nje instalirati stariju inačicu ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_CROATIAN} "Deinstalacija nije uspjela."
LangString PENTARC_REGISTRY_ENTRY ${LANG_CROATIAN} "Postavljen unos u registru: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_CROATIAN} "$(^Name) zahtijeva Windows 10 inačicu 1809 ili noviju.$\n$\nNa ovom je računalu starija inačica sustava Windows, pa se $(^Name) na njega ne može instalirati."
LangString PENTARC_MODE_TITLE ${LANG_CROATIAN} "Odabir korisnika"
LangString PENTARC_MODE_SUBTITLE ${LANG_CROATIAN} "Odaberite za koga želite instalirati $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_CROATIAN} "$(^NameDA) može se instalirati za sve koji se koriste ovim računalom ili samo za vas, u vašu vlastitu mapu programa. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_CROATIAN} "Za sve koji se koriste ovim računalom"
LangString PENTARC_MODE_CURRENT_USER ${LANG_CROATIAN} "Samo za mene"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_CROATIAN} "Vaš korisnički račun ne smije instalirati $(^Name) za sve korisnike ovog računala. Instalirajte ga samo za sebe ili se obratite administratoru."
LangString PENTARC_ELEVATION_REFUSED ${LANG_CROATIAN} "Bez dopuštenja administratora $(^Name) se ne može instalirati za sve koji se koriste ovim računalom. Ništa nije promijenjeno.$\n$\nDa biste ga instalirali samo za sebe, odaberite „$(PENTARC_MODE_CURRENT_USER)”."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_CROATIAN} "$(^Name) instaliran je za sve koji se koriste ovim računalom i može se ukloniti samo uz dopuštenje administratora. Ništa nije promijenjeno."
!endif

!ifdef LANG_HUNGARIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_HUNGARIAN} "A(z) $(^Name) $1 telepítve van ide: $3.$\n$\nA telepítő eltávolítja, mielőtt telepíti a(z) $(^Name) ${VERSION} verziót. Folytatja?"
LangString PENTARC_NEWER_INSTALLED ${LANG_HUNGARIAN} "A(z) $(^Name) egy újabb verziója, a(z) $1 van telepítve ide: $3.$\n$\nEltávolítja, és helyette a régebbi ${VERSION} verziót telepíti?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_HUNGARIAN} "Az eltávolítás sikertelen."
LangString PENTARC_REGISTRY_ENTRY ${LANG_HUNGARIAN} "Beállításjegyzék-bejegyzés beállítva: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_HUNGARIAN} "A(z) $(^Name) futtatásához Windows 10 1809-es vagy újabb verzió szükséges.$\n$\nEzen a számítógépen régebbi Windows fut, ezért a(z) $(^Name) nem telepíthető rá."
LangString PENTARC_MODE_TITLE ${LANG_HUNGARIAN} "Felhasználók kiválasztása"
LangString PENTARC_MODE_SUBTITLE ${LANG_HUNGARIAN} "Válassza ki, kinek telepíti a(z) $(^NameDA) programot."
LangString PENTARC_MODE_TEXT ${LANG_HUNGARIAN} "A(z) $(^NameDA) telepíthető a számítógép minden felhasználójának, vagy csak Önnek, a saját programmappájába. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_HUNGARIAN} "A számítógép minden felhasználójának"
LangString PENTARC_MODE_CURRENT_USER ${LANG_HUNGARIAN} "Csak nekem"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_HUNGARIAN} "Az Ön felhasználói fiókja nem telepítheti a(z) $(^Name) programot a számítógép minden felhasználójának. Telepítse csak saját magának, vagy kérje egy rendszergazda segítségét."
LangString PENTARC_ELEVATION_REFUSED ${LANG_HUNGARIAN} "Rendszergazdai engedély nélkül a(z) $(^Name) nem telepíthető a számítógép minden felhasználójának. Semmi sem változott.$\n$\nHa csak saját magának szeretné telepíteni, válassza a „$(PENTARC_MODE_CURRENT_USER)” lehetőséget."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_HUNGARIAN} "A(z) $(^Name) a számítógép minden felhasználójának telepítve van, ezért csak rendszergazdai engedéllyel távolítható el. Semmi sem változott."
!endif

!ifdef LANG_KOREAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_KOREAN} "$(^Name) $1이(가) $3에 설치되어 있습니다.$\n$\n설치 프로그램은 $(^Name) ${VERSION}을(를) 설치하기 전에 이를 제거합니다. 계속하시겠습니까?"
LangString PENTARC_NEWER_INSTALLED ${LANG_KOREAN} "$(^Name)의 더 새로운 버전 $1이(가) $3에 설치되어 있습니다.$\n$\n이를 제거하고 대신 이전 버전 ${VERSION}을(를) 설치하시겠습니까?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_KOREAN} "제거하지 못했습니다."
LangString PENTARC_REGISTRY_ENTRY ${LANG_KOREAN} "설치 레지스트리 항목 설정: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_KOREAN} "$(^Name)을(를) 사용하려면 Windows 10 버전 1809 이상이 필요합니다.$\n$\n이 컴퓨터의 Windows는 그보다 오래된 버전이므로 $(^Name)을(를) 설치할 수 없습니다."
LangString PENTARC_MODE_TITLE ${LANG_KOREAN} "사용자 선택"
LangString PENTARC_MODE_SUBTITLE ${LANG_KOREAN} "$(^NameDA)을(를) 누구를 위해 설치할지 선택하십시오."
LangString PENTARC_MODE_TEXT ${LANG_KOREAN} "$(^NameDA)은(는) 이 컴퓨터를 사용하는 모든 사람을 위해 설치하거나, 본인의 프로그램 폴더에 본인만을 위해 설치할 수 있습니다. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_KOREAN} "이 컴퓨터를 사용하는 모든 사람"
LangString PENTARC_MODE_CURRENT_USER ${LANG_KOREAN} "나만"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_KOREAN} "사용자 계정에 이 컴퓨터의 모든 사용자를 위해 $(^Name)을(를) 설치할 권한이 없습니다. 본인만을 위해 설치하거나 관리자에게 요청하십시오."
LangString PENTARC_ELEVATION_REFUSED ${LANG_KOREAN} "관리자의 허가 없이는 이 컴퓨터를 사용하는 모든 사람을 위해 $(^Name)을(를) 설치할 수 없습니다. 아무것도 변경되지 않았습니다.$\n$\n본인만을 위해 설치하려면 '$(PENTARC_MODE_CURRENT_USER)'을(를) 선택하십시오."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_KOREAN} "$(^Name)은(는) 이 컴퓨터를 사용하는 모든 사람을 위해 설치되어 있어 관리자의 허가 없이는 제거할 수 없습니다. 아무것도 변경되지 않았습니다."
!endif

!ifdef LANG_LATVIAN
LangString PENTARC_ALREADY_INSTALLED ${LANG_LATVIAN} "$(^Name) $1 ir instalēta mapē $3.$\n$\nInstalētājs to noņems, pirms instalēs $(^Name) ${VERSION}. Vai vēlaties turpināt?"
LangString PENTARC_NEWER_INSTALLED ${LANG_LATVIAN} "Mapē $3 ir instalēta jaunāka $(^Name) versija: $1.$\n$\nVai vēlaties to noņemt un tās vietā instalēt vecāko versiju ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_LATVIAN} "Atinstalēšana neizdevās."
LangString PENTARC_REGISTRY_ENTRY ${LANG_LATVIAN} "Iestatīts reģistra ieraksts: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_LATVIAN} "$(^Name) darbībai nepieciešama Windows 10 versija 1809 vai jaunāka.$\n$\nŠajā datorā ir vecāka Windows versija, tāpēc $(^Name) tajā nevar instalēt."
LangString PENTARC_MODE_TITLE ${LANG_LATVIAN} "Lietotāju izvēle"
LangString PENTARC_MODE_SUBTITLE ${LANG_LATVIAN} "Izvēlieties, kam instalēt $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_LATVIAN} "$(^NameDA) var instalēt visiem, kas lieto šo datoru, vai tikai jums, jūsu pašu programmu mapē. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_LATVIAN} "Visiem, kas lieto šo datoru"
LangString PENTARC_MODE_CURRENT_USER ${LANG_LATVIAN} "Tikai man"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_LATVIAN} "Jūsu lietotāja kontam nav atļauts instalēt $(^Name) visiem šī datora lietotājiem. Instalējiet to tikai sev vai vērsieties pie administratora."
LangString PENTARC_ELEVATION_REFUSED ${LANG_LATVIAN} "Bez administratora atļaujas $(^Name) nevar instalēt visiem, kas lieto šo datoru. Nekas netika mainīts.$\n$\nLai to instalētu tikai sev, izvēlieties “$(PENTARC_MODE_CURRENT_USER)”."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_LATVIAN} "$(^Name) ir instalēts visiem, kas lieto šo datoru, un to var noņemt tikai ar administratora atļauju. Nekas netika mainīts."
!endif

!ifdef LANG_DUTCH
LangString PENTARC_ALREADY_INSTALLED ${LANG_DUTCH} "$(^Name) $1 is geïnstalleerd in $3.$\n$\nSetup verwijdert deze versie voordat $(^Name) ${VERSION} wordt geïnstalleerd. Wilt u doorgaan?"
LangString PENTARC_NEWER_INSTALLED ${LANG_DUTCH} "In $3 is een nieuwere versie van $(^Name) geïnstalleerd: $1.$\n$\nWilt u die verwijderen en in plaats daarvan de oudere versie ${VERSION} installeren?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_DUTCH} "Verwijderen is mislukt."
LangString PENTARC_REGISTRY_ENTRY ${LANG_DUTCH} "Registervermelding ingesteld: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_DUTCH} "$(^Name) vereist Windows 10 versie 1809 of hoger.$\n$\nOp deze computer draait een oudere versie van Windows, dus $(^Name) kan er niet op worden geïnstalleerd."
LangString PENTARC_MODE_TITLE ${LANG_DUTCH} "Gebruikers kiezen"
LangString PENTARC_MODE_SUBTITLE ${LANG_DUTCH} "Kies voor wie u $(^NameDA) wilt installeren."
LangString PENTARC_MODE_TEXT ${LANG_DUTCH} "$(^NameDA) kan worden geïnstalleerd voor iedereen die deze computer gebruikt, of alleen voor u, in uw eigen programmamap. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_DUTCH} "Voor iedereen die deze computer gebruikt"
LangString PENTARC_MODE_CURRENT_USER ${LANG_DUTCH} "Alleen voor mij"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_DUTCH} "Uw gebruikersaccount mag $(^Name) niet voor alle gebruikers van deze computer installeren. Installeer het alleen voor uzelf, of vraag een beheerder."
LangString PENTARC_ELEVATION_REFUSED ${LANG_DUTCH} "Zonder toestemming van een beheerder kan $(^Name) niet worden geïnstalleerd voor iedereen die deze computer gebruikt. Er is niets gewijzigd.$\n$\nKies ‘$(PENTARC_MODE_CURRENT_USER)’ om het alleen voor uzelf te installeren."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_DUTCH} "$(^Name) is geïnstalleerd voor iedereen die deze computer gebruikt en kan alleen met toestemming van een beheerder worden verwijderd. Er is niets gewijzigd."
!endif

!ifdef LANG_NORWEGIANNYNORSK
LangString PENTARC_ALREADY_INSTALLED ${LANG_NORWEGIANNYNORSK} "$(^Name) $1 er installert i $3.$\n$\nInstallasjonsprogrammet fjernar han før det installerer $(^Name) ${VERSION}. Vil du halde fram?"
LangString PENTARC_NEWER_INSTALLED ${LANG_NORWEGIANNYNORSK} "Ein nyare versjon av $(^Name), $1, er installert i $3.$\n$\nVil du fjerne han og installere den eldre versjonen ${VERSION} i staden?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_NORWEGIANNYNORSK} "Avinstalleringa feila."
LangString PENTARC_REGISTRY_ENTRY ${LANG_NORWEGIANNYNORSK} "Registeroppføring sett: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_NORWEGIANNYNORSK} "$(^Name) krev Windows 10 versjon 1809 eller nyare.$\n$\nDenne datamaskina har ein eldre versjon av Windows, så $(^Name) kan ikkje installerast på ho."
LangString PENTARC_MODE_TITLE ${LANG_NORWEGIANNYNORSK} "Vel brukarar"
LangString PENTARC_MODE_SUBTITLE ${LANG_NORWEGIANNYNORSK} "Vel kven du vil installere $(^NameDA) for."
LangString PENTARC_MODE_TEXT ${LANG_NORWEGIANNYNORSK} "$(^NameDA) kan installerast for alle som brukar denne datamaskina, eller berre for deg, i din eigen programmappe. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_NORWEGIANNYNORSK} "For alle som brukar denne datamaskina"
LangString PENTARC_MODE_CURRENT_USER ${LANG_NORWEGIANNYNORSK} "Berre for meg"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_NORWEGIANNYNORSK} "Brukarkontoen din har ikkje løyve til å installere $(^Name) for alle brukarane av denne datamaskina. Installer han berre for deg sjølv, eller spør ein administrator."
LangString PENTARC_ELEVATION_REFUSED ${LANG_NORWEGIANNYNORSK} "Utan løyve frå ein administrator kan ikkje $(^Name) installerast for alle som brukar denne datamaskina. Ingenting er endra.$\n$\nVel «$(PENTARC_MODE_CURRENT_USER)» for å installere han berre for deg sjølv."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_NORWEGIANNYNORSK} "$(^Name) er installert for alle som brukar denne datamaskina, og kan berre fjernast med løyve frå ein administrator. Ingenting er endra."
!endif

!ifdef LANG_SLOVAK
LangString PENTARC_ALREADY_INSTALLED ${LANG_SLOVAK} "Program $(^Name) $1 je nainštalovaný v priečinku $3.$\n$\nInštalátor ho pred inštaláciou programu $(^Name) ${VERSION} odstráni. Chcete pokračovať?"
LangString PENTARC_NEWER_INSTALLED ${LANG_SLOVAK} "V priečinku $3 je nainštalovaná novšia verzia programu $(^Name): $1.$\n$\nChcete ju odstrániť a namiesto nej nainštalovať staršiu verziu ${VERSION}?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_SLOVAK} "Odinštalovanie zlyhalo."
LangString PENTARC_REGISTRY_ENTRY ${LANG_SLOVAK} "Nastavená položka registra: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_SLOVAK} "Program $(^Name) vyžaduje Windows 10 verzie 1809 alebo novší.$\n$\nV tomto počítači je staršia verzia systému Windows, preto naň program $(^Name) nemožno nainštalovať."
LangString PENTARC_MODE_TITLE ${LANG_SLOVAK} "Výber používateľov"
LangString PENTARC_MODE_SUBTITLE ${LANG_SLOVAK} "Vyberte, pre koho chcete nainštalovať program $(^NameDA)."
LangString PENTARC_MODE_TEXT ${LANG_SLOVAK} "Program $(^NameDA) možno nainštalovať pre všetkých, ktorí používajú tento počítač, alebo iba pre vás, do vášho vlastného priečinka programov. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_SLOVAK} "Pre všetkých, ktorí používajú tento počítač"
LangString PENTARC_MODE_CURRENT_USER ${LANG_SLOVAK} "Iba pre mňa"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_SLOVAK} "Váš používateľský účet nemôže nainštalovať program $(^Name) pre všetkých používateľov tohto počítača. Nainštalujte ho iba pre seba alebo požiadajte správcu."
LangString PENTARC_ELEVATION_REFUSED ${LANG_SLOVAK} "Bez súhlasu správcu nemožno program $(^Name) nainštalovať pre všetkých, ktorí používajú tento počítač. Nič sa nezmenilo.$\n$\nAk ho chcete nainštalovať iba pre seba, vyberte „$(PENTARC_MODE_CURRENT_USER)“."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_SLOVAK} "Program $(^Name) je nainštalovaný pre všetkých, ktorí používajú tento počítač, a odstrániť ho možno iba so súhlasom správcu. Nič sa nezmenilo."
!endif

!ifdef LANG_TURKISH
LangString PENTARC_ALREADY_INSTALLED ${LANG_TURKISH} "$(^Name) $1, $3 klasörüne kurulu.$\n$\nKurulum, $(^Name) ${VERSION} sürümünü kurmadan önce bunu kaldıracak. Devam etmek istiyor musunuz?"
LangString PENTARC_NEWER_INSTALLED ${LANG_TURKISH} "$3 klasöründe $(^Name) uygulamasının daha yeni bir sürümü ($1) kurulu.$\n$\nBunu kaldırıp yerine eski ${VERSION} sürümünü kurmak istiyor musunuz?"
LangString PENTARC_UNINSTALL_FAILED ${LANG_TURKISH} "Kaldırma başarısız oldu."
LangString PENTARC_REGISTRY_ENTRY ${LANG_TURKISH} "Kayıt defteri girdisi ayarlandı: '$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_TURKISH} "$(^Name), Windows 10 sürüm 1809 veya daha yenisini gerektirir.$\n$\nBu bilgisayardaki Windows sürümü daha eski olduğundan $(^Name) bu bilgisayara kurulamaz."
LangString PENTARC_MODE_TITLE ${LANG_TURKISH} "Kullanıcıları seçin"
LangString PENTARC_MODE_SUBTITLE ${LANG_TURKISH} "$(^NameDA) uygulamasını kimin için kurmak istediğinizi seçin."
LangString PENTARC_MODE_TEXT ${LANG_TURKISH} "$(^NameDA), bu bilgisayarı kullanan herkes için ya da yalnızca sizin için, kendi program klasörünüze kurulabilir. $(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_TURKISH} "Bu bilgisayarı kullanan herkes için"
LangString PENTARC_MODE_CURRENT_USER ${LANG_TURKISH} "Yalnızca benim için"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_TURKISH} "Kullanıcı hesabınız $(^Name) uygulamasını bu bilgisayarın tüm kullanıcıları için kuramaz. Uygulamayı yalnızca kendiniz için kurun ya da bir yöneticiden yardım isteyin."
LangString PENTARC_ELEVATION_REFUSED ${LANG_TURKISH} "Bir yöneticinin izni olmadan $(^Name) bu bilgisayarı kullanan herkes için kurulamaz. Hiçbir şey değiştirilmedi.$\n$\nUygulamayı yalnızca kendiniz için kurmak istiyorsanız “$(PENTARC_MODE_CURRENT_USER)” seçeneğini seçin."
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_TURKISH} "$(^Name) bu bilgisayarı kullanan herkes için kurulu olduğundan yalnızca bir yöneticinin izniyle kaldırılabilir. Hiçbir şey değiştirilmedi."
!endif

!ifdef LANG_TRADCHINESE
LangString PENTARC_ALREADY_INSTALLED ${LANG_TRADCHINESE} "$(^Name) $1 已安裝在 $3。$\n$\n安裝程式會先將其移除，再安裝 $(^Name) ${VERSION}。是否要繼續？"
LangString PENTARC_NEWER_INSTALLED ${LANG_TRADCHINESE} "$3 中已安裝較新版本的 $(^Name)：$1。$\n$\n是否要將其移除，改為安裝較舊的版本 ${VERSION}？"
LangString PENTARC_UNINSTALL_FAILED ${LANG_TRADCHINESE} "解除安裝失敗。"
LangString PENTARC_REGISTRY_ENTRY ${LANG_TRADCHINESE} "已設定登錄項目：'$1' = '$0'"
LangString PENTARC_NEEDS_WINDOWS_10 ${LANG_TRADCHINESE} "$(^Name) 需要 Windows 10 版本 1809 或更新版本。$\n$\n這部電腦的 Windows 版本較舊，因此無法安裝 $(^Name)。"
LangString PENTARC_MODE_TITLE ${LANG_TRADCHINESE} "選擇使用者"
LangString PENTARC_MODE_SUBTITLE ${LANG_TRADCHINESE} "選擇要為哪些使用者安裝 $(^NameDA)。"
LangString PENTARC_MODE_TEXT ${LANG_TRADCHINESE} "$(^NameDA) 可以為使用這部電腦的所有人安裝，也可以只為您安裝在您自己的程式資料夾中。$(^ClickNext)"
LangString PENTARC_MODE_ALL_USERS ${LANG_TRADCHINESE} "為使用這部電腦的所有人安裝"
LangString PENTARC_MODE_CURRENT_USER ${LANG_TRADCHINESE} "只為我安裝"
LangString PENTARC_ALL_USERS_NOT_POSSIBLE ${LANG_TRADCHINESE} "您的使用者帳戶無權為這部電腦的所有使用者安裝 $(^Name)。請只為自己安裝，或請系統管理員協助。"
LangString PENTARC_ELEVATION_REFUSED ${LANG_TRADCHINESE} "沒有系統管理員的許可，無法為使用這部電腦的所有人安裝 $(^Name)。未做任何變更。$\n$\n若只想為自己安裝，請選擇「$(PENTARC_MODE_CURRENT_USER)」。"
LangString PENTARC_UNINSTALL_ELEVATION_REFUSED ${LANG_TRADCHINESE} "$(^Name) 是為使用這部電腦的所有人安裝的，沒有系統管理員的許可無法將其移除。未做任何變更。"
!endif
